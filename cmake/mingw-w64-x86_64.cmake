# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64: the -posix
# compilers (their std::thread is what Qt expects), windres for the
# resources, and the mingw tree as the one place libraries are looked for.
# A Qt built for Windows is found when its prefix is named in
# CMAKE_FIND_ROOT_PATH as well (scripts/windows does).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MISURA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MISURA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MISURA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MISURA_MINGW}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MISURA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# What is built here runs under wine, through the wrapper a project of ours
# writes at the top of its build (windows/vino.in): CTest starts each test
# that way, and GoogleTest's listing of a test program's cases. Qt, built
# with this file too, runs nothing through it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/vino")
