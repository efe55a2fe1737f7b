# Prints the names of the workflow presets of CMakePresets.json, one a
# line, and nothing of a CMakeUserPresets.json: the release's own. With
# WORKFLOW, prints that workflow's steps instead, a "type preset" line
# each.
#
#   cmake -P packaging/workflows.cmake
#   cmake -DWORKFLOW=package-arm64 -P packaging/workflows.cmake
#     configure package-arm64
#     build package-arm64
#     package package-arm64
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  if(NOT WORKFLOW)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${name})
  elseif(name STREQUAL WORKFLOW)
    string(JSON steps LENGTH "${presets}" workflowPresets ${i} steps)
    math(EXPR last_step "${steps} - 1")
    foreach(j RANGE ${last_step})
      string(JSON type GET "${presets}" workflowPresets ${i} steps ${j} type)
      string(JSON step GET "${presets}" workflowPresets ${i} steps ${j} name)
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${type} ${step}")
    endforeach()
  endif()
endforeach()
