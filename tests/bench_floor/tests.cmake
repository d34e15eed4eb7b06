# SPDX-License-Identifier: MIT
# The floors of the idle game's figures, run beside bench_idle
# (tools/run_benchmarks.sh). Not run by CTest.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../bench_common/bench_common.cmake)
add_executable(bench_floor ${CMAKE_CURRENT_LIST_DIR}/floor_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/floor_frames.cpp)
target_include_directories(bench_floor PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_floor PRIVATE velmoran_shell velmoran_bench_common)
