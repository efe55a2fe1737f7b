# Prints the names of the workflow presets of CMakePresets.json and the
# files it includes (cmake/target_presets.json), one a line, and nothing
# of a CMakeUserPresets.json: the release's own. With WORKFLOW, prints
# that workflow's steps instead, a "type preset" line each.
#
#   cmake -P packaging/workflows.cmake
#   cmake -DWORKFLOW=package-arm64 -P packaging/workflows.cmake
#     configure package-arm64
#     build package-arm64
#     test package-arm64
#     package package-arm64
set(top ${CMAKE_CURRENT_LIST_DIR}/..)
file(READ ${top}/CMakePresets.json presets)
set(files CMakePresets.json)
string(JSON includes ERROR_VARIABLE none LENGTH "${presets}" include)
if(includes GREATER 0)
  math(EXPR last "${includes} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${presets}" include ${i})
    list(APPEND files ${file})
  endforeach()
endif()
foreach(file IN LISTS files)
  file(READ ${top}/${file} presets)
  string(JSON count ERROR_VARIABLE none LENGTH "${presets}" workflowPresets)
  if(NOT count GREATER 0)
    continue()
  endif()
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
endforeach()
