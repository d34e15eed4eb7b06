# SPDX-License-Identifier: MIT
velmoran_test(text LIBS velmoran_text SANITIZED)

# Fonts for the table lookup's tests: the shipped folder, a symbol-mapped
# "Wingdings" made from DejaVu's glyphs, one that has the arrow only, and an
# empty folder.
set(test_fonts ${CMAKE_BINARY_DIR}/test_fonts)
velmoran_shipped_fonts(test_fonts_shipped ${test_fonts}/shipped)
set(make_symbol_font ${CMAKE_SOURCE_DIR}/tools/make_symbol_font.py)
add_custom_command(
  OUTPUT ${test_fonts}/symbol/wingding.ttf ${test_fonts}/arrow_only/wingding.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${test_fonts}/symbol ${test_fonts}/arrow_only
          ${test_fonts}/empty
  COMMAND ${make_symbol_font} ${test_fonts}/symbol/wingding.ttf
  COMMAND ${make_symbol_font} ${test_fonts}/arrow_only/wingding.ttf 0xE2=U+2B07
  DEPENDS ${make_symbol_font} COMMENT "Making symbol fonts for the tests")
add_custom_target(test_fonts_symbol DEPENDS ${test_fonts}/symbol/wingding.ttf)
add_dependencies(test_text test_fonts_shipped test_fonts_symbol)
target_compile_definitions(test_text PRIVATE
  VELMORAN_TEST_FONTS="${VELMORAN_HOST_PATH_PREFIX}${test_fonts}"
  VELMORAN_TEST_BINARY_DIR="${VELMORAN_HOST_PATH_PREFIX}${CMAKE_CURRENT_BINARY_DIR}")

# Building the game's glyph sets and laying out texts, measured side by side
# (on the desktop: the web build has no benchmark library).
if(VELMORAN_PLATFORM STREQUAL web)
  return()
endif()
add_executable(bench_text ${CMAKE_CURRENT_LIST_DIR}/bench/text_benchmark.cpp)
target_link_libraries(bench_text PRIVATE velmoran_text benchmark::benchmark_main)
