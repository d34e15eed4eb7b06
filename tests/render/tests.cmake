# SPDX-License-Identifier: MIT
velmoran_test(render LIBS velmoran_render XVFB)
# The stored layout of the main window, built from its own source so that
# these tests do not wait for the rest of the game to link.
target_sources(test_render PRIVATE ${CMAKE_SOURCE_DIR}/scene/main_form_layout.cpp)
# Reading back what the X server shows of a window.
if(VELMORAN_PLATFORM STREQUAL linux)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  target_link_libraries(test_render PRIVATE PkgConfig::X11)
endif()
# The band that drags the main window, checked against the scene drawn.
target_sources(test_render PRIVATE ${CMAKE_SOURCE_DIR}/scene/drag_band.cpp)
