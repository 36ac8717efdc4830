# Fuzzing with clang's libFuzzer (fuzz/README.md). With LF_FUZZ every library
# is compiled with coverage hooks, AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzz/ adds one libFuzzer program a target.
# The default build needs none of this: fuzz/ only adds the corpus replays.
option(LF_FUZZ "Build the libFuzzer programs of fuzz/ (needs clang)" OFF)
set(LF_FUZZ_SECONDS 600 CACHE STRING "How long the fuzz target runs each fuzz program")
set(LF_FUZZ_PARALLEL 4 CACHE STRING "How many fuzz programs the fuzz target runs at once (one core each)")

if(LF_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LF_FUZZ needs clang: configure with "
                        "-DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 (fuzz/README.md)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -g)
  add_link_options(-fsanitize=address,undefined)
endif()
