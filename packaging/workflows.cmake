# Prints the names of the workflow presets of CMakePresets.json, one a
# line, and nothing of a CMakeUserPresets.json: the release's own.
#
#   cmake -P packaging/workflows.cmake
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${name})
endforeach()
