# cmake -DIN=file -DOUT=file.gz -P gzip_file.cmake: IN compressed with gzip into OUT,
# without a name or time stamp in the header, so the same page gives the same bytes.
execute_process(COMMAND gzip -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gzip ${IN} failed (${code})")
endif()
