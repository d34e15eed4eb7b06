# SPDX-License-Identifier: MIT
# The render benchmark: the idle game's frames of the layout with 100 balls
# against the floors of the same presents, under Xvfb
# (tools/run_benchmarks.sh). Not run by CTest.
include(${CMAKE_CURRENT_LIST_DIR}/../bench_common/bench_common.cmake)
velmoran_platform_sources(bench_render_sources ${CMAKE_CURRENT_LIST_DIR})
add_executable(bench_render ${bench_render_sources} ${CMAKE_SOURCE_DIR}/scene/main_form_layout.cpp)
target_include_directories(bench_render PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_render PRIVATE velmoran_render velmoran_bench_common
  benchmark::benchmark)
if(VELMORAN_PLATFORM STREQUAL linux)
  if(NOT TARGET PkgConfig::X11)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  endif()
  target_link_libraries(bench_render PRIVATE PkgConfig::X11)
endif()
