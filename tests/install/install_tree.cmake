# cmake -DBUILD=<build folder> -DWORK=<scratch folder> -P install_tree.cmake
#
# Installs the build into WORK/prefix and checks the tree a player or packager
# gets: every expected file, fonts that resolve, icons of their stated size, no
# build-system files; then runs the installed game from another folder, moves
# the whole tree and runs it again, and runs a lone copy of the program that
# must say where it looked for its resources.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(P ${WORK}/prefix)

function(run_ok what)
  cmake_parse_arguments(ARG "" "EXPECT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${WORK}/elsewhere
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${code}\n${out}${err}")
  endif()
  if(ARG_EXPECT AND NOT "${out}${err}" MATCHES "${ARG_EXPECT}")
    message(FATAL_ERROR "${what}: the output does not match \"${ARG_EXPECT}\":\n${out}${err}")
  endif()
  message(STATUS "${what}: ok")
endfunction()

run_ok("cmake --install" COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${P})

set(expected
  bin/lanternfay bin/lanternfay-save
  share/lanternfay/scenes/main.json share/lanternfay/Prefabs/Personaje.json
  share/lanternfay/lang/en.json share/lanternfay/lang/ja.json
  share/lanternfay/Sprites/shell/logo.qoi share/lanternfay/Audio
  share/applications/lanternfay.desktop share/metainfo/lanternfay.metainfo.xml
  share/man/man6/lanternfay.6.gz share/man/man6/lanternfay-save.6.gz
  share/doc/lanternfay/copyright)
foreach(size 48 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/lanternfay.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${P}/${f})
    message(FATAL_ERROR "the install tree has no ${f}")
  endif()
endforeach()

# An icon's PNG header states its width and height (bytes 16..23).
foreach(size 48 128 256 512)
  file(READ ${P}/share/icons/hicolor/${size}x${size}/apps/lanternfay.png header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "icon ${size}x${size} is ${w}x${h}")
  endif()
endforeach()

# Every font of the chain is there and readable (a link must not dangle).
file(GLOB fonts ${BUILD}/assets/fonts/*)
if(NOT fonts)
  message(FATAL_ERROR "the build has no fonts to compare with")
endif()
foreach(font IN LISTS fonts)
  get_filename_component(name ${font} NAME)
  file(SIZE ${font} built)
  if(NOT EXISTS ${P}/share/lanternfay/fonts/${name})
    message(FATAL_ERROR "font ${name} is missing or a dangling link in the install tree")
  endif()
  file(SIZE ${P}/share/lanternfay/fonts/${name} installed)
  if(NOT built EQUAL installed)
    message(FATAL_ERROR "font ${name}: ${installed} bytes installed, ${built} in the build")
  endif()
endforeach()

file(GLOB_RECURSE strays RELATIVE ${P} ${P}/*.cmake ${P}/*Makefile ${P}/*CMakeFiles*)
if(strays)
  message(FATAL_ERROR "build-system files in the install tree: ${strays}")
endif()

# The installed game, started from a folder that is neither the build nor the tree.
run_ok("installed --check-scenes" COMMAND ${P}/bin/lanternfay --check-scenes EXPECT "under ${P}/share/lanternfay: no errors")
run_ok("installed headless start" COMMAND ${P}/bin/lanternfay --headless --data-dir ${WORK}/data EXPECT "started")
run_ok("installed save tool" COMMAND ${P}/bin/lanternfay-save --data-dir ${WORK}/data list)

# The tree is relocatable: moved elsewhere, it finds its resources anew.
file(RENAME ${P} ${WORK}/moved)
run_ok("moved --check-scenes" COMMAND ${WORK}/moved/bin/lanternfay --check-scenes EXPECT "under ${WORK}/moved/share/lanternfay: no errors")

# A lone program names both places it looked, and --assets still overrides.
file(MAKE_DIRECTORY ${WORK}/alone)
file(COPY ${WORK}/moved/bin/lanternfay DESTINATION ${WORK}/alone)
execute_process(COMMAND ${WORK}/alone/lanternfay --headless --data-dir ${WORK}/data WORKING_DIRECTORY ${WORK}/elsewhere
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "a program without resources started:\n${out}${err}")
endif()
foreach(place "${WORK}/alone/assets" "${WORK}/share/lanternfay" "--assets")
  string(FIND "${err}" "${place}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not name ${place}:\n${err}")
  endif()
endforeach()
run_ok("lone program with --assets" COMMAND ${WORK}/alone/lanternfay --check-scenes --assets ${WORK}/moved/share/lanternfay
       EXPECT "no errors")
file(REMOVE_RECURSE ${WORK})
