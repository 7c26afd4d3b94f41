# CMake toolchain file: cross-compile for 64-bit Windows with Debian's MinGW-w64 (GCC,
# posix thread model, so the whole C++ standard library including <thread> and <mutex> is
# there).
#
# Libraries built for Windows (wxWidgets, libpng, zlib) are looked up in a prefix made by
# scripts/build-windows. It is taken from, in this order: -DDRAVELINK_WIN_PREFIX=...,
# the environment variable DRAVELINK_WIN_PREFIX, $DRAVELINK_WIN_CACHE/prefix,
# /var/cache/dravelink-win/prefix.
#
# Typical use (scripts/build-windows does exactly this):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DwxWidgets_CONFIG_EXECUTABLE=<prefix>/bin/wx-config -DDRAVELINK_TESTS=OFF

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRAVELINK_WIN_TRIPLE x86_64-w64-mingw32)

if(NOT DRAVELINK_WIN_PREFIX)
    if(DEFINED ENV{DRAVELINK_WIN_PREFIX} AND NOT "$ENV{DRAVELINK_WIN_PREFIX}" STREQUAL "")
        set(DRAVELINK_WIN_PREFIX "$ENV{DRAVELINK_WIN_PREFIX}")
    elseif(DEFINED ENV{DRAVELINK_WIN_CACHE} AND NOT "$ENV{DRAVELINK_WIN_CACHE}" STREQUAL "")
        set(DRAVELINK_WIN_PREFIX "$ENV{DRAVELINK_WIN_CACHE}/prefix")
    else()
        set(DRAVELINK_WIN_PREFIX "/var/cache/dravelink-win/prefix")
    endif()
endif()
set(DRAVELINK_WIN_PREFIX "${DRAVELINK_WIN_PREFIX}" CACHE PATH
    "Prefix holding wxWidgets, libpng and zlib built for Windows")
# try_compile projects read this file again: hand them the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DRAVELINK_WIN_PREFIX)

set(CMAKE_C_COMPILER ${DRAVELINK_WIN_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRAVELINK_WIN_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DRAVELINK_WIN_TRIPLE}-windres)
set(CMAKE_AR ${DRAVELINK_WIN_TRIPLE}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${DRAVELINK_WIN_TRIPLE}-ranlib CACHE FILEPATH "Archive indexer")

set(CMAKE_FIND_ROOT_PATH "${DRAVELINK_WIN_PREFIX}" /usr/${DRAVELINK_WIN_TRIPLE})
# Programs (code generators, wx-config) run here; headers and libraries come from Windows.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executable must run on a bare Windows (or Wine) without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

