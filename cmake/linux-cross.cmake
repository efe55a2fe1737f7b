# Cross-compiles for another Linux architecture with Debian's cross
# compilers, and runs what it builds under qemu-user. The cache variable
# KINDAY_TARGET picks the architecture: a cross row of cmake/targets.cmake
# (aarch64, armhf, i386, s390x).
#
# Every program is linked statically, so that qemu runs it with no sysroot,
# unless KINDAY_CROSS_STATIC is OFF (the Debian packages): then qemu finds
# the target's C library under /usr/<triple>, where the cross compiler's
# packages put it. KINDAY_DEB_ARCH and KINDAY_DEB_MULTIARCH name the target
# as Debian does, and KINDAY_RPM_ARCH as RPM does, for the packages.
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KINDAY_TARGET
  KINDAY_CROSS_STATIC)
if(NOT DEFINED KINDAY_CROSS_STATIC)
  set(KINDAY_CROSS_STATIC ON)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
kinday_target("${KINDAY_TARGET}" target)
if(NOT target_found OR NOT target_qemu)
  kinday_targets(cross CROSS)
  message(FATAL_ERROR
    "KINDAY_TARGET is '${KINDAY_TARGET}'; set it to one of: ${cross}")
endif()
set(CMAKE_SYSTEM_PROCESSOR ${target_cpu})
set(KINDAY_DEB_ARCH ${target_deb})
set(KINDAY_DEB_MULTIARCH ${target_multiarch})
set(KINDAY_RPM_ARCH ${target_rpm})

set(CMAKE_C_COMPILER ${target_triple}-gcc)
set(CMAKE_CXX_COMPILER ${target_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${target_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KINDAY_QEMU ${target_qemu} REQUIRED)
if(KINDAY_CROSS_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KINDAY_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KINDAY_QEMU} -L ${CMAKE_FIND_ROOT_PATH})
endif()
