# Runs clang-tidy (cmake -P): KINDAY_CLANG_TIDY, BUILD_DIR and SOURCES, a
# ;-separated list. Passes on what clang-tidy reports and fails with it,
# but drops its closing count of the warnings that it suppressed ("84909
# warnings generated."), which reads like a failure and is none.
string(REPLACE "," ";" sources "${SOURCES}")
execute_process(
  COMMAND ${KINDAY_CLANG_TIDY} -p ${BUILD_DIR} --quiet ${sources}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
string(REGEX REPLACE "[0-9]+ warnings? generated\\.\n" "" err "${err}")
if(out)
  message("${out}")
endif()
if(err)
  message("${err}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-tidy failed (${status})")
endif()
