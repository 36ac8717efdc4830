# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE).
#
# The Debian package's library dependencies are dpkg-shlibdeps' answer for the
# two programs, as with CPACK_DEBIAN_PACKAGE_SHLIBDEPS; that option first asks
# `file` about every one of the thousands of pictures and sounds to find the
# programs, which makes packaging take a minute instead of seconds.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(STRINGS "${CPACK_LF_PROGRAM_LIST}" programs)
  set(dir "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/debian")
  file(WRITE "${dir}/debian/control" "")
  execute_process(COMMAND dpkg-shlibdeps -O ${programs} WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE "${dir}")
  if(NOT code EQUAL 0 OR NOT out MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${programs} (${code}):\n${out}${err}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_LF_FONT_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
