# SPDX-License-Identifier: MIT
# The render benchmark: a full frame of the layout with 100 balls against an
# empty frame, under Xvfb (tools/run_benchmarks.sh). Not run by CTest.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp
  ${CMAKE_SOURCE_DIR}/scene/main_form_layout.cpp)
target_include_directories(bench_render PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_render PRIVATE velmoran_render benchmark::benchmark)
