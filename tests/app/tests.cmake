# SPDX-License-Identifier: MIT
velmoran_test(app LIBS velmoran_shell)
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()

# The host's main window on a real X server (tests/app/display).
file(GLOB app_display_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/display/*.cpp)
add_executable(test_app_display ${app_display_sources} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/x_watch.cpp)
if(NOT TARGET PkgConfig::X11)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
target_link_libraries(test_app_display PRIVATE velmoran_shell PkgConfig::X11 GTest::gtest
  GTest::gtest_main)
target_include_directories(test_app_display PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
add_test(NAME app_display COMMAND ${VELMORAN_WITH_XVFB} $<TARGET_FILE:test_app_display>)
