# SPDX-License-Identifier: MIT
# The game's memory over many games (tools/run_benchmarks.sh). Not run by
# CTest.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_executable(bench_memory ${CMAKE_CURRENT_LIST_DIR}/memory_over_games.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../random_player/greedy_move.cpp)
target_include_directories(bench_memory PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(bench_memory PRIVATE velmoran_shell)
