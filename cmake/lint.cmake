# The lint target: every source formatted as .clang-format says. The lint
# preset builds every target with clang-tidy (.clang-tidy) and cppcheck
# as well (CMAKE_CXX_CLANG_TIDY, CMAKE_CXX_CPPCHECK), so that a new source
# is checked as soon as a target compiles it.
find_program(KINDAY_CLANG_FORMAT clang-format REQUIRED)
file(GLOB_RECURSE formatted_sources RELATIVE ${PROJECT_SOURCE_DIR}
  CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/date/*.cpp ${PROJECT_SOURCE_DIR}/date/*.h
  ${PROJECT_SOURCE_DIR}/kin/*.cpp ${PROJECT_SOURCE_DIR}/kin/*.h
  ${PROJECT_SOURCE_DIR}/calendar/*.cpp ${PROJECT_SOURCE_DIR}/calendar/*.h
  ${PROJECT_SOURCE_DIR}/report/*.cpp ${PROJECT_SOURCE_DIR}/report/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/docs/*.cpp
  ${PROJECT_SOURCE_DIR}/web/*.cpp ${PROJECT_SOURCE_DIR}/web/*.h)

add_custom_target(lint
  COMMAND ${KINDAY_CLANG_FORMAT} --dry-run -Werror ${formatted_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "clang-format"
  VERBATIM)
