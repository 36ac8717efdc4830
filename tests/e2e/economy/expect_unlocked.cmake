cmake_minimum_required(VERSION 3.25)
# Fails unless every item of ITEMS (a ;-list) is stored as unlocked in the
# catalogue of the data folder DATA, read through lanternfay-save (SAVE).
execute_process(COMMAND ${SAVE} --data-dir ${DATA} get itemsCompra RESULT_VARIABLE code OUTPUT_VARIABLE xml)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the stored catalogue could not be read (exit ${code})")
endif()
foreach(item IN LISTS ITEMS)
  if(NOT xml MATCHES "<Nombre>${item}</Nombre>[^/]*</Categoria>[^/]*</Precio>[ \t\r\n]*<Disponible>true")
    message(FATAL_ERROR "${item} is not stored as unlocked")
  endif()
endforeach()
message("unlocked: ${ITEMS}")
