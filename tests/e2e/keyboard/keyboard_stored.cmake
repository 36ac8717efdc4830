cmake_minimum_required(VERSION 3.25)
# What the keyboard play-through left: Luna saved with the look chosen by
# hand (ojos_2, cejas_1: the random roll undone), the eyebrows locked,
# Estrella pasted from Luna's code (the same record under her own name), and
# the scene's picture in the gallery. TOOL is lanternfay-save, DATA the data
# folder, RUN the script just run.
include(${CMAKE_CURRENT_LIST_DIR}/../stored_value.cmake)

stored(Luna luna)
part("${luna}" ojos eyes)
part("${luna}" cejas brows)
if(NOT eyes MATCHES "<Nombre>ojos_2</Nombre>" OR NOT brows MATCHES "<Nombre>cejas_1</Nombre>")
  message(FATAL_ERROR "after ${RUN}, Luna is not ojos_2 and cejas_1: ${eyes} ${brows}")
endif()
stored(random_locks locks)
if(NOT locks MATCHES "<string>cejas</string>" OR locks MATCHES "<string>ojos</string>")
  message(FATAL_ERROR "after ${RUN}, only the eyebrows should be locked: ${locks}")
endif()
stored(Estrella estrella)
string(REPLACE "<Name>Luna</Name>" "<Name>Estrella</Name>" renamed "${luna}")
if(NOT estrella STREQUAL renamed)
  message(FATAL_ERROR "after ${RUN}, the pasted Estrella is not Luna's record:\n${estrella}")
endif()
stored(personajes names)
if(NOT names MATCHES "<string>Luna</string>.*<string>Estrella</string>")
  message(FATAL_ERROR "after ${RUN}, the library does not list Luna and Estrella: ${names}")
endif()
file(GLOB pictures ${DATA}/gallery/lanternfay/*.JPG)
list(LENGTH pictures n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "after ${RUN}, ${n} pictures in the gallery instead of the one Print Screen took")
endif()
