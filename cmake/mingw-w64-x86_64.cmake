# Cross-compiles for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64) and runs what it builds under Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ runtimes in: no DLL to ship or find.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs with the address space's randomisation off (util-linux
# setarch). Debian's Wine has no preloader, so Wine claims the low 2 GB,
# where Windows keeps its shared user data page (0x7ffe0000), only after
# the kernel has placed the loader's heap: it starts at a random point up
# to 1 GB above the loader (0x7d000000), and about one start in 5,000 finds
# it over that page and ends at once ("failed to map the shared user data:
# c0000018", exit 1, silent under WINEDEBUG=-all). Without randomisation
# the heap starts right after the loader, far below. The programs Wine
# starts inherit the setting.
find_program(KINDAY_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
find_program(KINDAY_SETARCH setarch REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${KINDAY_SETARCH} --addr-no-randomize ${KINDAY_WINE})
