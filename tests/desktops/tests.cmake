# SPDX-License-Identifier: MIT
# The game on the Wayland compositors of the common Linux desktops, each
# nested in a private X server on its X11 backend
# (with_nested_compositor.sh), driven by xdotool, at output scales 1 and 2.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
if(NOT TARGET PkgConfig::X11)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(e2e ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
add_executable(test_desktops ${dir}/desktops_test.cpp ${e2e}/board_balls.cpp
  ${e2e}/game_process.cpp ${e2e}/game_screen.cpp ${e2e}/start_checks.cpp ${e2e}/x_watch.cpp)
target_include_directories(test_desktops PRIVATE ${CMAKE_SOURCE_DIR} ${e2e})
target_link_libraries(test_desktops PRIVATE velmoran_render velmoran_game velmoran_image
  velmoran_assets PkgConfig::X11 GTest::gtest GTest::gtest_main)
target_compile_definitions(test_desktops PRIVATE VELMORAN_BINARY="$<TARGET_FILE:velmoran>")
add_dependencies(test_desktops velmoran)
foreach(compositor weston mutter kwin sway)
  foreach(scale 1 2)
    add_test(NAME desktop_${compositor}_scale${scale} COMMAND ${VELMORAN_WITH_XVFB}
      ${dir}/with_nested_compositor.sh ${compositor} ${scale} $<TARGET_FILE:test_desktops>)
  endforeach()
endforeach()
