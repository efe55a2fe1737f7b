# Writes the presets of the table of targets (targets.cmake) to OUTPUT,
# cmake/target_presets.json by default, which CMakePresets.json includes:
# for each target, its package workflow (package for this machine's,
# package-<deb> for the others: configure, build, the test of its library
# needs, package), and for each cross target its linux-<name> workflow
# (configure, build, test under qemu-user), and the bases they inherit:
# deb, a shared release build with Debian's default hardening
# (dpkg-buildflags: stack protector, fortify, format, relro; symbols bound
# as they are first called, not all at start), and linux-cross.
#
#   cmake -P cmake/target_presets.cmake    # after changing the table
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
if(NOT OUTPUT)
  set(OUTPUT ${CMAKE_CURRENT_LIST_DIR}/target_presets.json)
endif()

set(configure [=[    {
      "name": "deb",
      "hidden": true,
      "displayName": "A Debian package: a shared, hardened release build",
      "generator": "Ninja",
      "binaryDir": "${sourceDir}/build/${presetName}",
      "cacheVariables": {
        "CMAKE_BUILD_TYPE": "Release",
        "BUILD_TESTING": "OFF",
        "KINDAY_STATIC": "OFF",
        "KINDAY_PACKAGE": "ON",
        "CMAKE_INSTALL_PREFIX": "/usr",
        "CMAKE_CXX_FLAGS": "-fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2 -ffile-prefix-map=${sourceDir}=.",
        "CMAKE_EXE_LINKER_FLAGS": "-Wl,-z,relro"
      }
    },
    {
      "name": "linux-cross",
      "hidden": true,
      "displayName": "Linux cross build, tests under qemu-user",
      "generator": "Ninja",
      "binaryDir": "${sourceDir}/build/${presetName}",
      "toolchainFile": "${sourceDir}/cmake/linux-cross.cmake",
      "cacheVariables": {
        "CMAKE_BUILD_TYPE": "Release",
        "BUILD_TESTING": "ON",
        "KINDAY_WERROR": "ON"
      }
    }]=])
set(build "")
set(test [=[    {
      "name": "deb",
      "hidden": true,
      "output": { "outputOnFailure": true },
      "execution": { "noTestsAction": "error" }
    },
    {
      "name": "linux-cross",
      "hidden": true,
      "output": { "outputOnFailure": true },
      "execution": { "jobs": 8, "noTestsAction": "error", "timeout": 600 }
    }]=])
set(package "")
set(workflow "")
# Appends one preset's text to list `kind`, a comma before all but the
# first. (A function, not a macro: a macro would expand the ${sourceDir}
# of the presets' text.)
function(add kind text)
  set(value "${${kind}}")
  if(NOT value STREQUAL "")
    string(APPEND value ",\n")
  endif()
  string(APPEND value "${text}")
  set(${kind} "${value}" PARENT_SCOPE)
endfunction()
# Appends the build and workflow presets of configure preset `name`, whose
# workflow runs `steps` (their types) in turn.
macro(add_workflow name)
  add(build "    { \"name\": \"${name}\", \"configurePreset\": \"${name}\" }")
  set(step_text "")
  set(steps ${ARGN})
  foreach(type configure build test package)
    if(type IN_LIST steps)
      if(NOT step_text STREQUAL "")
        string(APPEND step_text ",\n")
      endif()
      string(APPEND step_text "        { \"type\": \"${type}\", \"name\": \"${name}\" }")
    endif()
  endforeach()
  add(workflow "    {\n      \"name\": \"${name}\",\n      \"steps\": [\n${step_text}\n      ]\n    }")
endmacro()

kinday_targets(names)
foreach(name IN LISTS names)
  kinday_target(${name} t)
  if(t_qemu)
    set(preset package-${t_deb})
    add(configure "    {
      \"name\": \"${preset}\",
      \"inherits\": \"deb\",
      \"displayName\": \"The Debian package for ${t_deb}, cross-built\",
      \"toolchainFile\": \"\${sourceDir}/cmake/linux-cross.cmake\",
      \"cacheVariables\": { \"KINDAY_TARGET\": \"${name}\", \"KINDAY_CROSS_STATIC\": \"OFF\" }
    }")
  else()
    set(preset package)
    add(configure "    {
      \"name\": \"${preset}\",
      \"inherits\": \"deb\",
      \"displayName\": \"The Debian package for ${t_deb}, this machine's architecture\"
    }")
  endif()
  add(test "    { \"name\": \"${preset}\", \"inherits\": \"deb\", \"configurePreset\": \"${preset}\" }")
  add(package "    {
      \"name\": \"${preset}\",
      \"configurePreset\": \"${preset}\",
      \"generators\": [\"DEB\", \"RPM\"],
      \"packageDirectory\": \"\${sourceDir}/build/${preset}\"
    }")
  add_workflow(${preset} configure build test package)
  if(t_qemu)
    add(configure "    {
      \"name\": \"linux-${name}\",
      \"inherits\": \"linux-cross\",
      \"displayName\": \"Linux ${name} (${t_about}), tests under ${t_qemu}\",
      \"cacheVariables\": { \"KINDAY_TARGET\": \"${name}\" }
    }")
    add(test "    { \"name\": \"linux-${name}\", \"inherits\": \"linux-cross\", \"configurePreset\": \"linux-${name}\" }")
    add_workflow(linux-${name} configure build test)
  endif()
endforeach()

file(WRITE ${OUTPUT} "{
  \"version\": 6,
  \"configurePresets\": [
${configure}
  ],
  \"buildPresets\": [
${build}
  ],
  \"testPresets\": [
${test}
  ],
  \"packagePresets\": [
${package}
  ],
  \"workflowPresets\": [
${workflow}
  ]
}
")
