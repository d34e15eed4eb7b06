# SPDX-License-Identifier: MIT
velmoran_test(game LIBS velmoran_game SANITIZED)

# The start-and-close and nested-click tests once more, with the game, the
# scene graph and the runtime built under AddressSanitizer: an operation under
# way that touches a released ball, list or view fails there instead of
# reading freed memory in silence. (A build with VELMORAN_SANITIZE is
# sanitized throughout and needs no second copy.)
if(NOT VELMORAN_SANITIZE AND VELMORAN_PLATFORM STREQUAL linux)
  get_target_property(teardown_game_sources velmoran_game SOURCES)
  get_target_property(teardown_scenegraph_sources velmoran_scenegraph SOURCES)
  get_target_property(teardown_runtime_sources velmoran_runtime SOURCES)
  add_executable(test_teardown_asan
    ${CMAKE_CURRENT_SOURCE_DIR}/game/start_close_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/nested_click_test.cpp
    ${teardown_game_sources} ${teardown_scenegraph_sources} ${teardown_runtime_sources})
  target_compile_options(test_teardown_asan PRIVATE -fsanitize=address -fno-omit-frame-pointer)
  target_link_options(test_teardown_asan PRIVATE -fsanitize=address)
  target_include_directories(test_teardown_asan PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_teardown_asan PRIVATE PkgConfig::SDL2 GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_teardown_asan TEST_PREFIX asan. DISCOVERY_TIMEOUT 60)
endif()
