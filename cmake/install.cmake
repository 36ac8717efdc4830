# The install tree and the Debian package.
#
#   cmake --install build --prefix P     P/bin/lanternfay, P/bin/lanternfay-save,
#                                        the resource root P/share/lanternfay/, the desktop
#                                        entry, icons, AppStream metadata, man pages
#   cd build && cpack -G DEB             lanternfay_<version>_<arch>.deb for /usr
#
# The game finds P/share/lanternfay as ../share/lanternfay from its own folder, so
# the tree works wherever it is installed or moved; that is why the program and
# data folders are fixed here and not taken from GNUInstallDirs.
if(NOT TARGET lanternfay OR NOT TARGET lanternfay-save)
  return()
endif()
set(LF_INSTALL_DATADIR share/lanternfay)

set(LF_DEVELOPER "TIBERLUNE" CACHE STRING "Who makes the game (metadata and package)")
set(LF_PACKAGE_CONTACT "TIBERLUNE <hello@lanternfay.invalid>" CACHE STRING "Maintainer of the Debian package")
set(LF_HOMEPAGE "https://lanternfay.invalid" CACHE STRING "The game's home page (metadata and package)")
set(LF_SCREENSHOT_URL "${LF_HOMEPAGE}/screenshots" CACHE STRING
  "Where the pictures of docs/art/screens/ are published, for the AppStream screenshots")
set(LF_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the game")
set(LF_RELEASE_DATE "2026-12-26")
# "link": the fonts of the resource root are symbolic links into the Debian font
# packages the game depends on; "copy": the font files themselves, for a tree
# that has to work on a machine without those packages.
set(LF_INSTALL_FONTS "link" CACHE STRING "How fonts go into the install tree: link or copy")
set_property(CACHE LF_INSTALL_FONTS PROPERTY STRINGS link copy)

install(TARGETS lanternfay lanternfay-save RUNTIME DESTINATION bin)

# The resource root as the build made it, without the build system's own files;
# the fonts follow below.
install(DIRECTORY ${LF_ASSET_ROOT}/ DESTINATION ${LF_INSTALL_DATADIR}
  PATTERN CMakeFiles EXCLUDE
  PATTERN Makefile EXCLUDE
  PATTERN "*.cmake" EXCLUDE
  PATTERN fonts EXCLUDE)

# The font chain's files, "<name in fonts/>|<installed path>" (src/platform/sdl/fonts.cmake).
get_directory_property(LF_FONT_FILES DIRECTORY ${CMAKE_SOURCE_DIR}/src/platform/sdl DEFINITION LF_FONT_FILES)
set(LF_FONT_PACKAGES)
foreach(entry IN LISTS LF_FONT_FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(LF_INSTALL_FONTS STREQUAL "copy")
    install(FILES ${source} DESTINATION ${LF_INSTALL_DATADIR}/fonts RENAME ${name})
  else()
    install(CODE "
      set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LF_INSTALL_DATADIR}/fonts/${name}\")
      message(STATUS \"Installing: \${link} -> ${source}\")
      get_filename_component(dir \"\${link}\" DIRECTORY)
      file(MAKE_DIRECTORY \"\${dir}\")
      file(REMOVE \"\${link}\")
      file(CREATE_LINK \"${source}\" \"\${link}\" SYMBOLIC)")
  endif()
  # The Debian package that owns the font becomes a dependency of ours.
  execute_process(COMMAND dpkg-query -S ${source} RESULT_VARIABLE found OUTPUT_VARIABLE owner ERROR_QUIET)
  if(found EQUAL 0 AND owner MATCHES "^([^:, ]+)")
    list(APPEND LF_FONT_PACKAGES ${CMAKE_MATCH_1})
  else()
    message(WARNING "no Debian package owns the font ${source}: the package will not depend on it")
  endif()
endforeach()
list(REMOVE_DUPLICATES LF_FONT_PACKAGES)

# Desktop entry and icons (the application icon artgen draws at each size).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lanternfay.desktop DESTINATION share/applications)
foreach(size 48 128 256 512)
  install(FILES ${LF_ASSET_ROOT}/Sprites/shell/icon${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME lanternfay.png)
endforeach()

# Texts with the version, date and addresses filled in.
set(LF_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lanternfay.metainfo.xml.in ${LF_PACKAGING_OUT}/lanternfay.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${LF_PACKAGING_OUT}/copyright @ONLY)
install(FILES ${LF_PACKAGING_OUT}/lanternfay.metainfo.xml DESTINATION share/metainfo)
install(FILES ${LF_PACKAGING_OUT}/copyright DESTINATION share/doc/lanternfay)

# Man pages, compressed as Debian keeps them.
set(LF_MAN_PAGES)
foreach(page lanternfay lanternfay-save)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.6 ${LF_PACKAGING_OUT}/man/${page}.6 @ONLY)
  set(gz ${LF_PACKAGING_OUT}/man/${page}.6.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -DIN=${LF_PACKAGING_OUT}/man/${page}.6 -DOUT=${gz} -P ${CMAKE_SOURCE_DIR}/cmake/gzip_file.cmake
    DEPENDS ${LF_PACKAGING_OUT}/man/${page}.6 ${CMAKE_SOURCE_DIR}/cmake/gzip_file.cmake
    COMMENT "man page ${page}(6)" VERBATIM)
  list(APPEND LF_MAN_PAGES ${gz})
endforeach()
add_custom_target(lf_man_pages ALL DEPENDS ${LF_MAN_PAGES})
install(FILES ${LF_MAN_PAGES} DESTINATION share/man/man6)

# The Debian package: it depends on the libraries the programs link and on the
# font packages found above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanternfay)
set(CPACK_PACKAGE_VENDOR "${LF_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${LF_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up and character-creator game with cat-girl characters")
set(CPACK_PACKAGE_DESCRIPTION "\
Build cat-girl characters from layered parts in 23 categories, colour, move,
mirror and reorder them, keep a library of characters with picture icons and
set them in scenes with backgrounds, floors and stickers. Two minigames earn
new wardrobe items. Seven languages, mouse and touch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LF_HOMEPAGE}")
# The libraries come from dpkg-shlibdeps over the programs (cmake/cpack_options.cmake).
list(JOIN LF_FONT_PACKAGES ", " CPACK_LF_FONT_DEPENDS)
set(CPACK_LF_PROGRAM_LIST ${LF_PACKAGING_OUT}/programs.txt)
file(GENERATE OUTPUT ${CPACK_LF_PROGRAM_LIST} CONTENT "$<TARGET_FILE:lanternfay>\n$<TARGET_FILE:lanternfay-save>\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_options.cmake)
# Opening saved pictures and the file dialogs; the game works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "zenity | kdialog")
include(CPack)
