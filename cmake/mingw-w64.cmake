# Cross build for 64-bit Windows with Debian's mingw-w64 compilers. The posix-threads variant
# is used so that std::thread and std::mutex work; executables are linked statically (libgcc,
# libstdc++, winpthread) so that they run without any DLL beside them, under Wine as on Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VV_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VV_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VV_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VV_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VV_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# mingw-w64 declares the function behind a failed assert() without noreturn, so the compiler
# believes execution goes on past it and reports the very index the assert has just ruled out.
# Its GCC 12 also warns that joining a literal and a string may copy over itself (a false report of
# its own string code at -O3, GCC bug 105329), wherever a text is built with "literal" + string.
set(CMAKE_CXX_FLAGS_INIT "-Wno-array-bounds -Wno-restrict")
