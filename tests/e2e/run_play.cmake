cmake_minimum_required(VERSION 3.25)
# Runs a play-through through the real program. Registered by lf_play_test
# (cmake/lf.cmake), which passes:
#   PROGRAM         the game executable
#   SCRIPTS         one script, or several run one after another on the same
#                   data folder, as a player who quits and starts again
#   DATA            the data folder; removed at the start, so each test
#                   starts as a first start
#   HEADLESS        ON: no window; OFF: a window on SDL's offscreen driver,
#                   and every screenshot a script takes must be written
#   SIZE            window size WxH (optional)
#   SCENE           scene to start in; else the script's "# scene: NAME"
#                   line, else scene 0
#   VARIANT         replaces the word SIZE in the scripts (screenshot names
#                   per screen shape); the script runs from a copy
#   EXPECT_FAILURE  the last script must exit non-zero and its report must
#                   contain the text of the script's "# expect: " line
#   LOG_LAST        text the game's log must gain during the last run
#   PREPARE         command run once before the first run
#   CHECK_EACH      command run after every run that passed
#   CHECK           command run after the last run (after a failing one too,
#                   to show the failure kept what was stored)
# In the commands, @DATA@ stands for the data folder and @RUN@ for the base
# name of the script just run.

# Runs one of the PREPARE/CHECK commands; WHAT names it in the report.
function(run_step what command run)
  string(REPLACE "@DATA@" "${DATA}" command "${command}")
  string(REPLACE "@RUN@" "${run}" command "${command}")
  execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${what}:\n${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (exit ${code})")
  endif()
endfunction()

file(REMOVE_RECURSE ${DATA})
get_filename_component(work ${DATA} DIRECTORY)

if(NOT "${PREPARE}" STREQUAL "")
  run_step("preparing the data folder" "${PREPARE}" "")
endif()

list(LENGTH SCRIPTS count)
set(run 0)
foreach(script IN LISTS SCRIPTS)
  math(EXPR run "${run} + 1")
  set(last OFF)
  if(run EQUAL count)
    set(last ON)
  endif()
  get_filename_component(base ${script} NAME)
  get_filename_component(base_we ${script} NAME_WE)
  file(READ ${script} text)
  set(path ${script})
  if(NOT "${VARIANT}" STREQUAL "")
    string(REPLACE "SIZE" "${VARIANT}" text "${text}")
    set(path ${work}/${base}.${VARIANT}.script)
    file(WRITE ${path} "${text}")
  endif()

  set(mode)
  if(HEADLESS)
    list(APPEND mode --headless)
  endif()
  if(NOT "${SIZE}" STREQUAL "")
    list(APPEND mode --size ${SIZE})
  endif()
  set(scene "${SCENE}")
  if("${scene}" STREQUAL "")
    string(REGEX MATCH "(^|\n)# scene: [^\n]*" scene "${text}")
    string(REGEX REPLACE "^\n?# scene: " "" scene "${scene}")
    string(STRIP "${scene}" scene)
  endif()
  if(NOT "${scene}" STREQUAL "")
    list(APPEND mode --scene ${scene})
  endif()

  if(last AND NOT "${LOG_LAST}" STREQUAL "")
    set(before "")
    if(EXISTS ${DATA}/lanternfay.log)
      file(READ ${DATA}/lanternfay.log before)
    endif()
    string(FIND "${before}" "${LOG_LAST}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the log holds \"${LOG_LAST}\" before the last run")
    endif()
  endif()

  execute_process(COMMAND ${PROGRAM} ${mode} --script ${path} --data-dir ${DATA}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

  if(last AND EXPECT_FAILURE)
    string(REGEX MATCH "(^|\n)# expect: [^\n]*" expect "${text}")
    if("${expect}" STREQUAL "")
      message(FATAL_ERROR "${script} has no \"# expect: \" line")
    endif()
    string(REGEX REPLACE "^\n?# expect: " "" expect "${expect}")
    if(code EQUAL 0)
      message(FATAL_ERROR "${base} passed, but it must fail:\n${out}${err}")
    endif()
    string(FIND "${err}" "${expect}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the report of ${base} does not contain \"${expect}\":\n${err}")
    endif()
    message("run ${run} (${base}) failed as expected (exit ${code}):\n${err}")
    break()
  endif()

  message("run ${run} (${base}):\n${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}, ${base}, failed (exit ${code})")
  endif()
  # A window draws, so every screenshot the script takes must be on disk.
  if(NOT HEADLESS)
    string(REGEX MATCHALL "(^|\n)[ \t]*screenshot[ \t]+[^\n]+" shots "${text}")
    foreach(shot IN LISTS shots)
      string(REGEX REPLACE "^\n?[ \t]*screenshot[ \t]+" "" shot "${shot}")
      string(STRIP "${shot}" shot)
      if(NOT EXISTS ${shot})
        message(FATAL_ERROR "run ${run}, ${base}: the screenshot ${shot} was not written")
      endif()
    endforeach()
  endif()
  if(NOT "${CHECK_EACH}" STREQUAL "")
    run_step("the check after ${base}" "${CHECK_EACH}" "${base_we}")
  endif()
endforeach()

if(NOT "${LOG_LAST}" STREQUAL "")
  set(after "")
  if(EXISTS ${DATA}/lanternfay.log)
    file(READ ${DATA}/lanternfay.log after)
  endif()
  string(FIND "${after}" "${LOG_LAST}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the last run did not log \"${LOG_LAST}\"")
  endif()
endif()

if(NOT "${CHECK}" STREQUAL "")
  run_step("the check afterwards" "${CHECK}" "")
endif()
