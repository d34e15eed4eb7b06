# SPDX-License-Identifier: MIT
# The game benchmark: the failing reachability search with its 900 message
# pumps (tools/run_benchmarks.sh). Not run by CTest.
add_executable(bench_game ${CMAKE_CURRENT_LIST_DIR}/bench_game.cpp)
target_include_directories(bench_game PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bench_game PRIVATE velmoran_game benchmark::benchmark benchmark::benchmark_main)
