# The Linux targets of a release, one row each: what every cross build,
# package and check needs to know of a target. A new architecture is one
# row here and its compiler in .ci/packages: its presets are generated
# from the table (cmake/target_presets.cmake writes
# cmake/target_presets.json, and a test holds the two equal), and the
# release's scripts read the table.
#
#   name     the target's name in the archives (kinday-V-<name>-linux)
#            and in the presets (linux-<name>; package-<deb>)
#   triple   the GNU triple of Debian's cross compiler: g++-<triple>,
#            whose C library is under /usr/<triple>
#   cpu      CMAKE_SYSTEM_PROCESSOR, and what uname -m prints there
#   qemu     the qemu-user emulator that runs it here (none: this machine)
#   deb      Debian's architecture, and its multiarch directory
#   rpm      RPM's architecture (rpm --eval %_target_cpu there)
#   machine  what readelf -h says of its executables' Machine
#   about    the machine in a few words, for the presets' names
#
# The first row is this machine's: its builds are native and need no
# emulator.
cmake_policy(VERSION 3.25)
set(kinday_target_rows
  # name  |triple              |cpu    |qemu        |deb  |multiarch          |rpm    |machine                       |about
  "x86_64 |x86_64-linux-gnu    |x86_64 |            |amd64|x86_64-linux-gnu   |x86_64 |Advanced Micro Devices X86-64 |64-bit x86"
  "aarch64|aarch64-linux-gnu   |aarch64|qemu-aarch64|arm64|aarch64-linux-gnu  |aarch64|AArch64                       |64-bit Arm"
  "armhf  |arm-linux-gnueabihf |arm    |qemu-arm    |armhf|arm-linux-gnueabihf|armv7hl|ARM                           |32-bit Arm, hard float"
  "i386   |i686-linux-gnu      |i686   |qemu-i386   |i386 |i386-linux-gnu     |i686   |Intel 80386                   |32-bit x86"
  "s390x  |s390x-linux-gnu     |s390x  |qemu-s390x  |s390x|s390x-linux-gnu    |s390x  |IBM S/390                     |IBM Z, big-endian")
set(kinday_target_columns name triple cpu qemu deb multiarch rpm machine about)

# kinday_target(NAME PREFIX): sets PREFIX_<column> for each column of the
# row of target NAME, and PREFIX_found to whether there is one.
#   kinday_target(armhf t)  # t_deb is "armhf", t_rpm "armv7hl"
function(kinday_target name prefix)
  set(${prefix}_found FALSE PARENT_SCOPE)
  foreach(row IN LISTS kinday_target_rows)
    string(REPLACE "|" ";" cells "${row}")
    list(GET cells 0 first)
    string(STRIP "${first}" first)
    if(first STREQUAL name)
      foreach(column IN LISTS kinday_target_columns)
        list(POP_FRONT cells cell)
        string(STRIP "${cell}" cell)
        set(${prefix}_${column} "${cell}" PARENT_SCOPE)
      endforeach()
      set(${prefix}_found TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# kinday_targets(OUT [CROSS]): sets OUT to the targets' names, in the
# table's order; with CROSS, only those that need an emulator.
function(kinday_targets out)
  cmake_parse_arguments(PARSE_ARGV 1 arg CROSS "" "")
  set(names "")
  foreach(row IN LISTS kinday_target_rows)
    string(REPLACE "|" ";" cells "${row}")
    list(GET cells 0 name)
    list(GET cells 3 qemu)
    string(STRIP "${name}" name)
    string(STRIP "${qemu}" qemu)
    if(NOT arg_CROSS OR qemu)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# As a script, prints one line for each target, its columns separated by
# tabs (an empty column stays empty), or only the COLUMNS asked for:
#
#   cmake -P cmake/targets.cmake
#   cmake -DCOLUMNS=deb -DCROSS=ON -P cmake/targets.cmake   # arm64 armhf ...
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT COLUMNS)
    set(COLUMNS ${kinday_target_columns})
  endif()
  if(CROSS)
    kinday_targets(names CROSS)
  else()
    kinday_targets(names)
  endif()
  foreach(name IN LISTS names)
    kinday_target(${name} t)
    set(line "")
    set(tab "")
    foreach(column IN LISTS COLUMNS)
      string(APPEND line "${tab}${t_${column}}")
      set(tab "\t")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
  endforeach()
endif()
