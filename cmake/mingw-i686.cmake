# Cross-builds 32-bit Windows code with MinGW-w64; CTest runs it under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_DLLTOOL i686-w64-mingw32-dlltool)

# SSE arithmetic rounds as doubles do everywhere else. Windows aligns the stack to 4 bytes only, so a function that
# the host or the system calls must not count on more.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
set(CMAKE_RC_FLAGS_INIT "-c 65001")

cmake_path(SET wine NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR "${wine}")
