# Cross-compiles for another Linux architecture with Debian's cross
# compilers, and runs what it builds under qemu-user. The cache variable
# KINDAY_TARGET picks the architecture:
#
#   KINDAY_TARGET  compiler (Debian package)    emulator      Debian  RPM
#   aarch64        g++-aarch64-linux-gnu        qemu-aarch64  arm64   aarch64
#   armhf          g++-arm-linux-gnueabihf      qemu-arm      armhf   armv7hl
#   i386           g++-i686-linux-gnu           qemu-i386     i386    i686
#   s390x          g++-s390x-linux-gnu          qemu-s390x    s390x   s390x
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

set(kinday_targets aarch64 armhf i386 s390x)
set(kinday_triples aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu
  s390x-linux-gnu)
set(kinday_processors aarch64 arm i686 s390x)
set(kinday_emulators qemu-aarch64 qemu-arm qemu-i386 qemu-s390x)
set(kinday_deb_arches arm64 armhf i386 s390x)
set(kinday_multiarches aarch64-linux-gnu arm-linux-gnueabihf i386-linux-gnu
  s390x-linux-gnu)
set(kinday_rpm_arches aarch64 armv7hl i686 s390x)

list(FIND kinday_targets "${KINDAY_TARGET}" kinday_index)
if(kinday_index LESS 0)
  message(FATAL_ERROR
    "KINDAY_TARGET is '${KINDAY_TARGET}'; set it to one of: ${kinday_targets}")
endif()
list(GET kinday_triples ${kinday_index} kinday_triple)
list(GET kinday_processors ${kinday_index} CMAKE_SYSTEM_PROCESSOR)
list(GET kinday_emulators ${kinday_index} kinday_emulator)
list(GET kinday_deb_arches ${kinday_index} KINDAY_DEB_ARCH)
list(GET kinday_multiarches ${kinday_index} KINDAY_DEB_MULTIARCH)
list(GET kinday_rpm_arches ${kinday_index} KINDAY_RPM_ARCH)

set(CMAKE_C_COMPILER ${kinday_triple}-gcc)
set(CMAKE_CXX_COMPILER ${kinday_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${kinday_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KINDAY_QEMU ${kinday_emulator} REQUIRED)
if(KINDAY_CROSS_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KINDAY_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KINDAY_QEMU} -L ${CMAKE_FIND_ROOT_PATH})
endif()
