# The lint target: clang-format, clang-tidy and cppcheck, all clean.
# Needs a build tree with CMAKE_EXPORT_COMPILE_COMMANDS (preset "lint").
find_program(KINDAY_CLANG_FORMAT clang-format REQUIRED)
find_program(KINDAY_CLANG_TIDY clang-tidy REQUIRED)
find_program(KINDAY_CPPCHECK cppcheck REQUIRED)

set(product_sources
  date/date_selection.cpp date/entry.cpp date/main.cpp
  date/messages.cpp date/standard_output.cpp
  kin/kin_cycle.cpp kin/kin_reading.cpp
  report/encoding.cpp report/line_store.cpp report/report.cpp)
string(REPLACE ";" "," product_list "${product_sources}")
file(GLOB_RECURSE formatted_sources RELATIVE ${PROJECT_SOURCE_DIR}
  CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/date/*.cpp ${PROJECT_SOURCE_DIR}/date/*.h
  ${PROJECT_SOURCE_DIR}/kin/*.cpp ${PROJECT_SOURCE_DIR}/kin/*.h
  ${PROJECT_SOURCE_DIR}/report/*.cpp ${PROJECT_SOURCE_DIR}/report/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/docs/*.cpp
  ${PROJECT_SOURCE_DIR}/web/*.cpp ${PROJECT_SOURCE_DIR}/web/*.h)

add_custom_target(lint
  COMMAND ${KINDAY_CLANG_FORMAT} --dry-run -Werror ${formatted_sources}
  COMMAND ${CMAKE_COMMAND} -DKINDAY_CLANG_TIDY=${KINDAY_CLANG_TIDY}
    -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCES=${product_list}
    -P ${PROJECT_SOURCE_DIR}/cmake/clang_tidy.cmake
  COMMAND ${KINDAY_CPPCHECK} --quiet --error-exitcode=1 --std=c++20
    --enable=warning,style,performance,portability --inline-suppr
    --suppress=missingIncludeSystem
    -I date -I kin -I report ${product_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "clang-format, clang-tidy and cppcheck"
  VERBATIM)
