# Cross-compiles for another Linux architecture with Debian's cross
# compilers, and runs what it builds under qemu-user. The cache variable
# KINDAY_TARGET picks the architecture:
#
#   KINDAY_TARGET  compiler (Debian package)    emulator (qemu-user)
#   aarch64        g++-aarch64-linux-gnu        qemu-aarch64
#   armhf          g++-arm-linux-gnueabihf      qemu-arm
#   i386           g++-i686-linux-gnu           qemu-i386
#   s390x          g++-s390x-linux-gnu          qemu-s390x (big-endian)
#
# Every program is linked statically, so that qemu runs it with no sysroot.
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KINDAY_TARGET)

set(kinday_targets aarch64 armhf i386 s390x)
set(kinday_triples aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu
  s390x-linux-gnu)
set(kinday_processors aarch64 arm i686 s390x)
set(kinday_emulators qemu-aarch64 qemu-arm qemu-i386 qemu-s390x)

list(FIND kinday_targets "${KINDAY_TARGET}" kinday_index)
if(kinday_index LESS 0)
  message(FATAL_ERROR
    "KINDAY_TARGET is '${KINDAY_TARGET}'; set it to one of: ${kinday_targets}")
endif()
list(GET kinday_triples ${kinday_index} kinday_triple)
list(GET kinday_processors ${kinday_index} CMAKE_SYSTEM_PROCESSOR)
list(GET kinday_emulators ${kinday_index} kinday_emulator)

set(CMAKE_C_COMPILER ${kinday_triple}-gcc)
set(CMAKE_CXX_COMPILER ${kinday_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${kinday_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(KINDAY_QEMU ${kinday_emulator} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KINDAY_QEMU})
