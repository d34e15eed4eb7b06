# SPDX-License-Identifier: MIT
velmoran_test(text LIBS velmoran_text)

# Building the game's glyph sets and laying out texts, measured side by side.
add_executable(bench_text ${CMAKE_CURRENT_LIST_DIR}/bench/text_benchmark.cpp)
target_link_libraries(bench_text PRIVATE velmoran_text benchmark::benchmark_main)
