# Small helpers so each folder's CMakeLists.txt stays a few lines long.

# lf_library(NAME SOURCES ... [DEPS ...]): a static library lf_NAME, recorded in the
# global list LF_GAME_LIBRARIES so the game executable links everything present.
function(lf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(lf_${name} STATIC ${ARG_SOURCES})
  target_include_directories(lf_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(ARG_DEPS)
    target_link_libraries(lf_${name} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY LF_GAME_LIBRARIES lf_${name})
endfunction()

# lf_test(NAME SOURCES ... [DEPS ...]): a GoogleTest binary registered with ctest.
# Tests find the resource root through LF_TEST_ASSET_ROOT and may write under
# LF_TEST_TMP_ROOT (inside the build folder).
function(lf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Helpers shared by tests of several folders live in tests/common/.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    LF_TEST_ASSET_ROOT="${LF_ASSET_ROOT}"
    LF_TEST_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
    LF_TEST_BINARY_ROOT="${CMAKE_BINARY_DIR}"
    LF_TEST_TMP_ROOT="${CMAKE_BINARY_DIR}/test-tmp")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# lf_folder_library(NAME [DEPS ...]): lf_library over every .cpp below the calling folder.
function(lf_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  lf_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()

# lf_folder_tests([DEPS ...]): one test binary per *_test.cpp below the calling folder,
# named after the file; files under a `support/` folder are compiled into every binary.
function(lf_folder_tests)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  file(RELATIVE_PATH prefix ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${prefix}")
  foreach(test IN LISTS tests)
    get_filename_component(base ${test} NAME_WE)
    lf_test(${prefix}_${base} SOURCES ${test} ${support} DEPS ${ARG_DEPS})
  endforeach()
endfunction()

# lf_play_test(NAME SCRIPTS file... [WINDOW] [SIZE WxH] [SCENE name] [VARIANT word]
#              [FAILS] [LOG_LAST text] [PREPARE cmd...] [CHECK_EACH cmd...] [CHECK cmd...]
#              [TIMEOUT seconds]):
# a ctest NAME that plays SCRIPTS through the real program (tests/e2e/run_play.cmake),
# one after another on one fresh data folder under test-tmp/play/NAME/, from the build
# folder (screenshot paths like screens/x.png land in build/screens/). Headless unless
# WINDOW (then on SDL's offscreen driver, and every screenshot must be written).
# VARIANT replaces the word SIZE in the scripts; FAILS wants the last script to fail
# with the text of its "# expect: " line. In PREPARE/CHECK_EACH/CHECK commands @DATA@
# is the data folder and @RUN@ the base name of the script just run.
function(lf_play_test name)
  cmake_parse_arguments(ARG "WINDOW;FAILS" "SIZE;SCENE;VARIANT;LOG_LAST;TIMEOUT"
                        "SCRIPTS;PREPARE;CHECK_EACH;CHECK" ${ARGN})
  if(NOT TARGET lanternfay)
    return()
  endif()
  if(NOT ARG_SCRIPTS)
    message(FATAL_ERROR "lf_play_test(${name}): no SCRIPTS")
  endif()
  set(headless ON)
  if(ARG_WINDOW)
    set(headless OFF)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:lanternfay> "-DSCRIPTS=${ARG_SCRIPTS}"
            -DDATA=${CMAKE_BINARY_DIR}/test-tmp/play/${name}/data -DHEADLESS=${headless}
            "-DSIZE=${ARG_SIZE}" "-DSCENE=${ARG_SCENE}" "-DVARIANT=${ARG_VARIANT}"
            -DEXPECT_FAILURE=${ARG_FAILS} "-DLOG_LAST=${ARG_LOG_LAST}"
            "-DPREPARE=${ARG_PREPARE}" "-DCHECK_EACH=${ARG_CHECK_EACH}" "-DCHECK=${ARG_CHECK}"
            -P ${CMAKE_SOURCE_DIR}/tests/e2e/run_play.cmake)
  set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TIMEOUT ${ARG_TIMEOUT}
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# The seven languages a per-language script is written out for, in the order of the
# game's language list: "index:name:code".
set(LF_PLAY_LANGUAGES "0:English:en" "1:Español:es" "2:Português:pt" "3:العربية:ar" "4:中文:zh" "5:Русский:ru"
    "6:日本語:ja")

# lf_play_variants(PREFIX VARIANTS suffix[:WxH[:shape]]...
#                  (SCRIPTS file... | LANGUAGES stem template [TEXTS VAR=TABLE:INDEX...])
#                  [STORED check.cmake] [PREPARE cmd...] [CHECK_EACH cmd...] [CHECK cmd...]
#                  [TIMEOUT seconds]):
# one lf_play_test PREFIX_suffix for each variant, all playing the same scripts. A
# variant with a window size runs in a window of that size, one without runs headless;
# its shape (the suffix when left out) is the VARIANT word that replaces SIZE in the
# scripts. In the commands @WINDOW@ is ON for a windowed variant, OFF for a headless one.
# LANGUAGES configures `template` once per language (@INDEX@, @NAME@, @CODE@, and each
# TEXTS variable: entry INDEX of table TABLE in that language's texts) as stem_CODE.play
# and plays the seven one after another. STORED reads what the runs
# stored: after each run, `check.cmake` is run with TOOL (lanternfay-save), DATA and RUN
# set (tests/e2e/stored_value.cmake helps it read keys).
function(lf_play_variants prefix)
  cmake_parse_arguments(ARG "" "STORED;TIMEOUT" "VARIANTS;SCRIPTS;LANGUAGES;TEXTS;PREPARE;CHECK_EACH;CHECK" ${ARGN})
  if(NOT TARGET lanternfay)
    return()
  endif()
  set(scripts ${ARG_SCRIPTS})
  if(ARG_LANGUAGES)
    list(GET ARG_LANGUAGES 0 stem)
    list(GET ARG_LANGUAGES 1 template)
    foreach(entry IN LISTS LF_PLAY_LANGUAGES)
      string(REPLACE ":" ";" language "${entry}")
      list(GET language 0 INDEX)
      list(GET language 1 NAME)
      list(GET language 2 CODE)
      set(table ${CMAKE_SOURCE_DIR}/assets/lang/${CODE}.json)
      file(READ ${table} texts)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
      foreach(text IN LISTS ARG_TEXTS)
        string(REGEX MATCH "^([A-Za-z_]+)=([A-Za-z_0-9]+):([0-9]+)$" found "${text}")
        if(NOT found)
          message(FATAL_ERROR "lf_play_variants(${prefix}): TEXTS wants VAR=TABLE:INDEX, not ${text}")
        endif()
        string(JSON ${CMAKE_MATCH_1} GET "${texts}" tables ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
      endforeach()
      configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${stem}_${CODE}.play @ONLY)
      list(APPEND scripts ${CMAKE_CURRENT_BINARY_DIR}/${stem}_${CODE}.play)
    endforeach()
  endif()
  if(ARG_STORED)
    list(APPEND ARG_CHECK_EACH ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:lanternfay-save> -DDATA=@DATA@ -DRUN=@RUN@
         -P ${ARG_STORED})
  endif()
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  foreach(variant IN LISTS ARG_VARIANTS)
    string(REPLACE ":" ";" parts "${variant}")
    list(LENGTH parts n)
    list(GET parts 0 suffix)
    set(size)
    set(shape ${suffix})
    if(n GREATER 1)
      list(GET parts 1 size)
    endif()
    if(n GREATER 2)
      list(GET parts 2 shape)
    endif()
    set(window)
    set(windowed OFF)
    if(size)
      set(window WINDOW SIZE ${size})
      set(windowed ON)
    endif()
    foreach(key PREPARE CHECK_EACH CHECK)
      string(REPLACE "@WINDOW@" ${windowed} here_${key} "${ARG_${key}}")
    endforeach()
    lf_play_test(${prefix}_${suffix} ${window} VARIANT ${shape} SCRIPTS ${scripts} PREPARE ${here_PREPARE}
                 CHECK_EACH ${here_CHECK_EACH} CHECK ${here_CHECK} ${timeout})
  endforeach()
endfunction()
