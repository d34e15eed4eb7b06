# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's mingw-w64 (the -posix
# compilers, whose C++ library has std::thread and <mutex>). Libraries come
# from the prefix that tools/deps/build.sh windows makes, given as
# -DVELMORAN_DEPS_PREFIX=...; test programs run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORAN_DEPS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${VELMORAN_DEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static, the C and C++ runtimes included: the program needs only
# the DLLs that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# pkg-config reads only the prefix's own .pc files, with their static
# dependencies.
if(VELMORAN_DEPS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${VELMORAN_DEPS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
set(PKG_CONFIG_ARGN --static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine_emulator.sh)
