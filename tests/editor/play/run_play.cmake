# Runs one play-through of the editor preview stage in a fresh data folder,
# headless or in a window on SDL's offscreen driver; in a window every
# screenshot the script names must have been written.
file(REMOVE_RECURSE ${DATA})
set(mode --headless)
if(NOT HEADLESS)
  set(mode)
endif()
execute_process(COMMAND ${PROGRAM} ${mode} --scene EditorPreview --script ${SCRIPT} --data-dir ${DATA}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the play-through failed (exit ${code})")
endif()
if(NOT HEADLESS)
  file(STRINGS ${SCRIPT} shots REGEX "^[ \t]*screenshot[ \t]")
  foreach(shot IN LISTS shots)
    string(REGEX REPLACE "^[ \t]*screenshot[ \t]+" "" shot "${shot}")
    string(STRIP "${shot}" shot)
    if(NOT EXISTS ${shot})
      message(FATAL_ERROR "the screenshot ${shot} was not written")
    endif()
  endforeach()
endif()
