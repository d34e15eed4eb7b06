# SPDX-License-Identifier: MIT
# The idle game's tick rate and processor use (not run by ctest).
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../bench_common/bench_common.cmake)
add_executable(bench_idle ${CMAKE_CURRENT_LIST_DIR}/idle_load.cpp)
target_link_libraries(bench_idle PRIVATE velmoran_shell velmoran_bench_common)
