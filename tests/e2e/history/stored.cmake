cmake_minimum_required(VERSION 3.25)
# What the undo play-throughs stored, read with the save tool: Candado's
# eyes are ojos_5 and not mirrored (the undos and redos landed there), the
# eyes are locked, the sticker undone is not in the stored scene; after the
# restart a new character rolled at random kept the default eyes (ojos_87).
# TOOL is lanternfay-save, DATA the data folder, RUN the script just run.
include(${CMAKE_CURRENT_LIST_DIR}/../stored_value.cmake)

execute_process(COMMAND ${TOOL} --data-dir ${DATA} list OUTPUT_VARIABLE keys RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT keys MATCHES "random_locks")
  message(FATAL_ERROR "after ${RUN}, the save tool does not list random_locks: ${keys}")
endif()
stored(random_locks locks)
if(NOT locks MATCHES "<string>ojos</string>")
  message(FATAL_ERROR "after ${RUN}, the eyes are not locked: ${locks}")
endif()
if(RUN STREQUAL "undo_and_locks")
  stored(Candado candado)
  part("${candado}" ojos eyes)
  if(NOT eyes MATCHES "<Nombre>ojos_5</Nombre>" OR eyes MATCHES "<Rotado>true</Rotado>")
    message(FATAL_ERROR "after ${RUN}, Candado's eyes are not ojos_5 unmirrored: ${eyes}")
  endif()
  stored(drags_escena stickers)
  if(stickers MATCHES "sticker_1")
    message(FATAL_ERROR "after ${RUN}, the undone sticker is still stored: ${stickers}")
  endif()
else()
  stored(Nueva nueva)
  part("${nueva}" ojos eyes)
  if(NOT eyes MATCHES "<Nombre>ojos_87</Nombre>")
    message(FATAL_ERROR "after ${RUN}, the locked eyes changed with the random look: ${eyes}")
  endif()
endif()
