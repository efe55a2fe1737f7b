# Fails unless the READMEs name the targets of cmake/targets.cmake as the
# table has them: the architectures that dpkg and rpm say, in each README's
# table of downloads, and README.md's table of cross presets, one row per
# target that needs an emulator, with its machine, compiler and emulator.
#
#   cmake -P tests/readme_targets_test.cmake
set(top ${CMAKE_CURRENT_LIST_DIR}/..)
include(${top}/cmake/targets.cmake)
kinday_targets(names)
kinday_targets(cross CROSS)

# Sets `out` to the list `items` as a README says it: "a, b, c <last> d".
function(spoken out last)
  set(items ${ARGN})
  list(POP_BACK items final)
  list(JOIN items ", " text)
  set(${out} "${text} ${last} ${final}" PARENT_SCOPE)
endfunction()

set(debs "")
set(rpms "")
foreach(name IN LISTS names)
  kinday_target(${name} t)
  list(APPEND debs ${t_deb})
  list(APPEND rpms ${t_rpm})
endforeach()

set(wrong "")
foreach(readme README.md README.es.md)
  if(readme STREQUAL "README.md")
    set(or "or")
    set(say "says which")
  else()
    set(or "o")
    set(say "dice cuál")
  endif()
  file(READ ${top}/${readme} text)
  spoken(deb_list ${or} ${debs})
  spoken(rpm_list ${or} ${rpms})
  foreach(want "`dpkg --print-architecture` ${say}: ${deb_list})"
               "`rpm --eval %_target_cpu` ${say}: ${rpm_list})")
    string(FIND "${text}" "${want}" at)
    if(at LESS 0)
      string(APPEND wrong "\n  ${readme} lacks \"${want}\"")
    endif()
  endforeach()
endforeach()

file(STRINGS ${top}/README.md rows REGEX "^\\| `linux-")
set(want_rows "")
foreach(name IN LISTS cross)
  kinday_target(${name} t)
  list(APPEND want_rows
    "| `linux-${name}` | ${t_about} | `g++-${t_triple}` | `${t_qemu}` |")
endforeach()
if(NOT rows STREQUAL want_rows)
  list(JOIN rows "\n    " got)
  list(JOIN want_rows "\n    " want)
  string(APPEND wrong
    "\n  README.md's table of cross presets is\n    ${got}\n  not\n    ${want}")
endif()

if(wrong)
  message(FATAL_ERROR "The READMEs do not follow cmake/targets.cmake:${wrong}")
endif()
