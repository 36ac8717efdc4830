cmake_minimum_required(VERSION 3.25)
# Runs one play-through twice, each in a fresh data folder, and wants the
# same output (the dumps) both times: a seeded run on a script's clock repeats.
#   PROGRAM  the game     SCRIPT  the play-through     DATA  a folder for the runs
set(outputs)
foreach(run 1 2)
  file(REMOVE_RECURSE ${DATA}/${run})
  file(MAKE_DIRECTORY ${DATA}/${run})
  execute_process(COMMAND ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${DATA}/${run}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (exit ${code}):\n${out}${err}")
  endif()
  if(NOT out MATCHES "Dado [^\n]*\"[0-9]+ 2026-12-26 09:15:00\"")
    message(FATAL_ERROR "run ${run}: the dump does not show the dice and the advanced clock:\n${out}")
  endif()
  list(APPEND outputs "${out}")
endforeach()
list(GET outputs 0 first)
list(GET outputs 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs differ:\n--- first\n${first}\n--- second\n${second}")
endif()
message("both runs dumped the same tree:\n${first}")
