# SPDX-License-Identifier: MIT
# The web build: the game compiled to WebAssembly with Emscripten (configure
# with emcmake), against the libraries that tools/deps/build.sh web puts in
# VELMORAN_DEPS_PREFIX. Only the headless test suites are built besides the
# page; they run under node.
set(VELMORAN_DEPS_PREFIX "" CACHE PATH "The prefix of the web libraries (tools/deps/build.sh web)")
if(NOT IS_DIRECTORY "${VELMORAN_DEPS_PREFIX}/lib")
  message(FATAL_ERROR "VELMORAN_DEPS_PREFIX must name the prefix made by tools/deps/build.sh web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${VELMORAN_DEPS_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${VELMORAN_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# C++ exceptions are thrown and caught in WebAssembly as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The end of main() ends the program, with its status (the page then says
# so; a test's status reaches ctest); memory grows as the program needs.
add_link_options(-sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

# The fonts of the page's data, cut down to the glyphs the game draws
# (app/web/page.cmake); the text tests read them too.
set(VELMORAN_WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)

# Test programs, and the programs a configure check runs, run under node.
# (Node 20 loads WebAssembly from files only with its own fetch turned off.)
find_program(VELMORAN_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORAN_NODE} --no-experimental-fetch)
