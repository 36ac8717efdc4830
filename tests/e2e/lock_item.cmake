cmake_minimum_required(VERSION 3.25)
# Prepares a data folder where one catalogue item is locked: a short first
# start stores the first-start catalogue, then ITEM is stored back through
# lanternfay-save (SAVE) with Disponible false, so the panels show a locked
# entry. PROGRAM is the game, DATA the data folder.
get_filename_component(work ${DATA} DIRECTORY)
file(WRITE ${work}/first_start.script "wait 3\n")
execute_process(COMMAND ${PROGRAM} --headless --script ${work}/first_start.script --data-dir ${DATA}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the first start failed (exit ${code})")
endif()
execute_process(COMMAND ${SAVE} --data-dir ${DATA} get itemsCompra RESULT_VARIABLE code OUTPUT_VARIABLE xml)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the stored catalogue could not be read (exit ${code})")
endif()
string(REGEX REPLACE "(<Nombre>${ITEM}</Nombre>[^/]*</Categoria>[^/]*</Precio>[ \t\r\n]*<Disponible>)true"
       "\\1false" locked "${xml}")
if(locked STREQUAL xml)
  message(FATAL_ERROR "${ITEM} is not an unlocked item of the stored catalogue")
endif()
string(STRIP "${locked}" locked)
execute_process(COMMAND ${SAVE} --data-dir ${DATA} set itemsCompra "${locked}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the catalogue could not be stored (exit ${code})")
endif()
message("${ITEM} stored as locked")
