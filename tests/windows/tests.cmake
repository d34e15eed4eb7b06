# SPDX-License-Identifier: MIT
# velmoran.exe itself under Wine, judged from the X server by a Linux program
# (tests/windows/watcher), built here with the host's own compilers.
if(NOT VELMORAN_PLATFORM STREQUAL windows)
  return()
endif()
include(ExternalProject)
set(watcher_build ${CMAKE_CURRENT_BINARY_DIR}/wine_watcher)
ExternalProject_Add(wine_watcher
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/watcher
  BINARY_DIR ${watcher_build}
  CMAKE_ARGS -DVELMORAN_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DVELMORAN_EXE=$<TARGET_FILE:velmoran>
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${watcher_build}/test_wine_e2e)
add_dependencies(wine_watcher velmoran)
add_test(NAME wine_e2e COMMAND ${watcher_build}/test_wine_e2e --gtest_filter=-WineScaled.*:WineDensity.*)
set_tests_properties(wine_e2e PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_display)
# Again at 150 %: a Wine session and prefix of their own at 144 dots per inch.
add_test(NAME wine_e2e_scaled
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/with_wine.sh ${CMAKE_BINARY_DIR}/wine-prefix-150
    ${CMAKE_CURRENT_LIST_DIR}/with_dpi.sh 144 ${watcher_build}/test_wine_e2e
    --gtest_filter=WineScaled.*:WineDensity.*)
set_tests_properties(wine_e2e_scaled PROPERTIES TIMEOUT 300)

# A symbol-mapped "Wingdings" in the Windows font folder, made from DejaVu's
# glyphs for the text tests (tests/text/tests.cmake). Wine's own folder has
# none, so this runs in a Wine session and prefix of its own.
add_executable(test_windows_symbol_font ${CMAKE_CURRENT_LIST_DIR}/fonts/symbol_font_test.cpp)
target_link_libraries(test_windows_symbol_font PRIVATE velmoran_text GTest::gtest GTest::gtest_main)
target_include_directories(test_windows_symbol_font PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(test_windows_symbol_font PRIVATE
  VELMORAN_TEST_BINARY_DIR="${VELMORAN_HOST_PATH_PREFIX}${CMAKE_CURRENT_BINARY_DIR}")
add_dependencies(test_windows_symbol_font test_fonts_symbol test_fonts_beside)
add_test(NAME windows_symbol_font
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/with_wine.sh ${CMAKE_BINARY_DIR}/wine-prefix-symbol-font
    ${CMAKE_CURRENT_LIST_DIR}/with_windows_font.sh ${CMAKE_BINARY_DIR}/test_fonts/symbol/wingding.ttf
    ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:test_windows_symbol_font>)

# The zip and the installer, made and tried in the session's prefix, for
# the user alone. The installer's cases start the game: the display is
# theirs meanwhile.
add_executable(test_hold_file ${CMAKE_CURRENT_LIST_DIR}/hold_file.cpp)
target_compile_options(test_hold_file PRIVATE -municode)
target_link_options(test_hold_file PRIVATE -municode)
add_test(NAME windows_packages
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_packages.sh ${CMAKE_BINARY_DIR}
    $<TARGET_FILE:test_hold_file>)
set_tests_properties(windows_packages PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_display)
