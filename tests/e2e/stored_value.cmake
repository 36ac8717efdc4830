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

# part(RECORD CATEGORY OUT): the <Elemento> of that category in a stored
# character RECORD, into OUT.
function(part record category out)
  string(REGEX MATCHALL "<Elemento>.*</Elemento>" all "${record}")
  string(REPLACE "</Elemento>" "</Elemento>;" all "${all}")
  foreach(e IN LISTS all)
    if(e MATCHES "<Categoria>${category}</Categoria>")
      set(${out} "${e}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "after ${RUN}, no part ${category} in ${record}")
endfunction()
