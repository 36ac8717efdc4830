# cmake -DBUILD=<build folder> -DWORK=<scratch folder> -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb>
#       -DFONT_PACKAGES=<;-list> -P debian_package.cmake
#
# Makes the Debian package with cpack and checks what apt would see: it
# depends on the shared libraries the programs link (pugixml is linked in,
# see the copyright file) and on every font package, and
# it holds the programs, the resource root under /usr/share/lanternfay, the
# desktop entry, the icons and font links into the font packages.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack failed (${code}):\n${out}${err}")
endif()
file(GLOB debs ${WORK}/lanternfay_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one lanternfay_*.deb, found: ${debs}\n${out}")
endif()

execute_process(COMMAND ${DPKG_DEB} -f ${debs} Package Section Depends OUTPUT_VARIABLE fields)
message(STATUS "${fields}")
set(wanted "Package: lanternfay" "Section: games" libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0
    libbox2d libstdc++6 ${FONT_PACKAGES})
if(NOT FONT_PACKAGES)
  message(FATAL_ERROR "the build found no Debian package for its fonts")
endif()
foreach(w IN LISTS wanted)
  string(FIND "${fields}" "${w}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's fields lack \"${w}\":\n${fields}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} -c ${debs} OUTPUT_VARIABLE listing)
foreach(path ./usr/bin/lanternfay ./usr/bin/lanternfay-save ./usr/share/lanternfay/scenes/main.json
        ./usr/share/applications/lanternfay.desktop ./usr/share/metainfo/lanternfay.metainfo.xml
        ./usr/share/icons/hicolor/512x512/apps/lanternfay.png ./usr/share/man/man6/lanternfay.6.gz
        ./usr/share/doc/lanternfay/copyright "./usr/share/lanternfay/fonts/Quicksand-Bold.ttf -> /usr/share/fonts/")
  string(FIND "${listing}" "${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not hold ${path}")
  endif()
endforeach()
# Nothing is installed outside /usr, and nothing of the build system.
string(REGEX MATCH "\\./(etc|opt|home|var|tmp)/|CMakeFiles|\\.cmake\n" stray "${listing}")
if(stray)
  message(FATAL_ERROR "the package holds \"${stray}\":\n${listing}")
endif()
file(REMOVE_RECURSE ${WORK})
