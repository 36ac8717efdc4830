# Runs the editor preview stage's screenshot play-through in a fresh data
# folder, in a window on SDL's offscreen driver; every screenshot the script
# names must have been written.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PROGRAM} --scene EditorPreview --script ${SCRIPT} --data-dir ${DATA}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the play-through failed (exit ${code})")
endif()
file(STRINGS ${SCRIPT} shots REGEX "^[ \t]*screenshot[ \t]")
foreach(shot IN LISTS shots)
  string(REGEX REPLACE "^[ \t]*screenshot[ \t]+" "" shot "${shot}")
  string(STRIP "${shot}" shot)
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "the screenshot ${shot} was not written")
  endif()
endforeach()
