# SPDX-License-Identifier: MIT
# The real program on Wayland: a headless sway session of the test's own
# (with_sway.sh), driven through the virtual-pointer and virtual-keyboard
# protocols, judged from grim's screenshots, sway's tree and the protocol
# traffic of the game.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
include(${CMAKE_SOURCE_DIR}/cmake/wayland_protocol.cmake)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon)
if(NOT TARGET PkgConfig::X11)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
set(dir ${CMAKE_CURRENT_LIST_DIR})
# The board's and the splash's readings are the X11 tests' own.
add_executable(test_wayland ${dir}/wayland_test.cpp ${dir}/sway_session.cpp
  ${dir}/virtual_input.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/board_balls.cpp ${CMAKE_CURRENT_SOURCE_DIR}/e2e/game_process.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/game_screen.cpp ${CMAKE_CURRENT_SOURCE_DIR}/e2e/keyboard_play.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/start_checks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/x_watch.cpp)
velmoran_wayland_protocol(test_wayland ${dir}/protocols/wlr-virtual-pointer-unstable-v1.xml)
velmoran_wayland_protocol(test_wayland ${dir}/protocols/virtual-keyboard-unstable-v1.xml)
target_include_directories(test_wayland PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
target_link_libraries(test_wayland PRIVATE velmoran_render velmoran_game velmoran_image
  velmoran_assets nlohmann_json::nlohmann_json PkgConfig::XKBCOMMON PkgConfig::X11
  GTest::gtest GTest::gtest_main)
# The game binary is handed over by with_sway.sh, which copies it.
target_compile_definitions(test_wayland PRIVATE VELMORAN_BINARY="")
add_dependencies(test_wayland velmoran)
add_test(NAME wayland COMMAND ${dir}/with_sway.sh $<TARGET_FILE:test_wayland>
  $<TARGET_FILE:velmoran>)

# Each way the viewer presents on Wayland, judged against the frame drawn
# from nothing; the program is its own "game" for with_sway.sh.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
add_executable(test_wayland_presenter ${dir}/presenter_on_sway_test.cpp ${dir}/sway_session.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/render/presenter_script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/render/gl_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/render/gl_window_linux.cpp
  ${CMAKE_SOURCE_DIR}/scene/main_form_layout.cpp)
target_include_directories(test_wayland_presenter PRIVATE ${CMAKE_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/render)
target_link_libraries(test_wayland_presenter PRIVATE velmoran_render
  nlohmann_json::nlohmann_json PkgConfig::X11 PkgConfig::WAYLAND_CLIENT GTest::gtest
  GTest::gtest_main)
add_test(NAME wayland_presenter COMMAND ${dir}/with_sway.sh
  $<TARGET_FILE:test_wayland_presenter> $<TARGET_FILE:test_wayland_presenter>)
