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
