# SPDX-License-Identifier: MIT
# The real program, started by the test under a private X server. The
# Windows program has its own, run by the Linux build (tests/windows/).
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
velmoran_test(e2e LIBS velmoran_render velmoran_game velmoran_image velmoran_assets XVFB)
if(NOT TARGET PkgConfig::X11)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
target_link_libraries(test_e2e PRIVATE PkgConfig::X11)
target_compile_definitions(test_e2e PRIVATE VELMORAN_BINARY="$<TARGET_FILE:velmoran>")
add_dependencies(test_e2e velmoran)
# Again with a window manager: placement, reparenting and minimizing.
add_test(NAME e2e_wm COMMAND ${VELMORAN_WITH_XVFB} --wm $<TARGET_FILE:test_e2e>)
