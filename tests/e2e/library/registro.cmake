cmake_minimum_required(VERSION 3.25)
# What the library play-throughs stored, read with the save tool: after
# espejos, Espejo holds two mirrored parts and Plano none; after
# doble_toque, Plano is still the plain character (no example hat).
# TOOL is lanternfay-save, DATA the data folder, RUN the script just run.
function(record name out)
  execute_process(COMMAND ${TOOL} --data-dir ${DATA} get ${name} RESULT_VARIABLE code OUTPUT_VARIABLE text
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "after ${RUN}, ${name} cannot be read: ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(mirrored text out)
  string(REGEX MATCHALL "<Rotado>true</Rotado>" found "${text}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

record(Espejo espejo)
record(Plano plano)
mirrored("${espejo}" n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "after ${RUN}, Espejo has ${n} mirrored parts, not 2")
endif()
mirrored("${plano}" n)
if(NOT n EQUAL 0)
  message(FATAL_ERROR "after ${RUN}, Plano has ${n} mirrored parts (carried over from Espejo)")
endif()
if(RUN STREQUAL "doble_toque" AND plano MATCHES "gorro_1")
  message(FATAL_ERROR "after doble_toque, Plano was overwritten by the example look")
endif()
