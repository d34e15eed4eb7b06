# SPDX-License-Identifier: MIT
# What the benchmarks share: processor time of this process and of others,
# the load of a paced program, the camera figure's board, the sway
# scratchpad.
if(NOT TARGET velmoran_bench_common)
  velmoran_platform_sources(bench_common_sources ${CMAKE_CURRENT_LIST_DIR})
  add_library(velmoran_bench_common STATIC ${bench_common_sources})
  target_include_directories(velmoran_bench_common PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(velmoran_bench_common PUBLIC PkgConfig::SDL2)
endif()
