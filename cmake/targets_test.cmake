# Fails unless the presets of CMakePresets.json follow the table of
# targets (targets.cmake): for each cross target, a linux-<name> configure,
# build, test and workflow preset, and a package-<deb> configure, build,
# package and workflow preset, each configure naming its target; and no
# such preset for a target the table lacks.
#
#   cmake -P cmake/targets_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json presets)
set(wrong "")

kinday_targets(cross CROSS)
set(linux "")
set(package "")
foreach(name IN LISTS cross)
  kinday_target(${name} t)
  list(APPEND linux linux-${name})
  list(APPEND package package-${t_deb})
  set(target_of_linux-${name} ${name})
  set(target_of_package-${t_deb} ${name})
endforeach()

# The presets of kind $kind whose names begin with linux- or package-.
function(named kind out)
  set(names "")
  string(JSON count LENGTH "${presets}" ${kind})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${presets}" ${kind} ${i} name)
    string(JSON hidden ERROR_VARIABLE none GET "${presets}" ${kind} ${i} hidden)
    if(name MATCHES "^(linux|package)-" AND NOT hidden)
      list(APPEND names ${name})
      if(kind STREQUAL configurePresets)
        string(JSON target ERROR_VARIABLE none GET "${presets}" ${kind} ${i}
          cacheVariables KINDAY_TARGET)
        if(NOT target STREQUAL "${target_of_${name}}")
          set(wrong "${wrong}\n  configure preset ${name} has KINDAY_TARGET '${target}'")
        endif()
      endif()
    endif()
  endforeach()
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

set(both ${linux} ${package})
list(SORT both)
list(SORT linux)
list(SORT package)
foreach(kind_want configurePresets:both buildPresets:both testPresets:linux
    packagePresets:package workflowPresets:both)
  string(REPLACE ":" ";" pair ${kind_want})
  list(GET pair 0 kind)
  list(GET pair 1 want)
  named(${kind} got)
  if(NOT got STREQUAL "${${want}}")
    set(wrong "${wrong}\n  ${kind}: ${got}\n    the table wants: ${${want}}")
  endif()
endforeach()

if(wrong)
  message(FATAL_ERROR "CMakePresets.json differs from cmake/targets.cmake:${wrong}")
endif()
