# stored(KEY OUT): the stored value of KEY, read with the save tool, into OUT;
# a key that cannot be read stops the check naming the script just run.
# TOOL is lanternfay-save, DATA the data folder, RUN the script just run.
function(stored key out)
  execute_process(COMMAND ${TOOL} --data-dir ${DATA} get ${key} RESULT_VARIABLE code OUTPUT_VARIABLE text
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "after ${RUN}, ${key} cannot be read: ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
