# SPDX-License-Identifier: MIT
# The real program, started by the test under a private X server. The
# Windows program has its own, run by the Linux build (tests/windows/).
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
velmoran_test(e2e LIBS velmoran_render velmoran_game velmoran_image velmoran_assets XVFB)
if(NOT TARGET PkgConfig::X11)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
target_link_libraries(test_e2e PRIVATE PkgConfig::X11)
target_compile_definitions(test_e2e PRIVATE VELMORAN_BINARY="$<TARGET_FILE:velmoran>")
add_dependencies(test_e2e velmoran)
# Again with a window manager: placement, reparenting and minimizing.
add_test(NAME e2e_wm COMMAND ${VELMORAN_WITH_XVFB} --wm $<TARGET_FILE:test_e2e>)

# The game with an allocation made to fail while a chosen activity is under
# way (tests/e2e/fail_allocation.cpp).
add_executable(velmoran_failing_allocation ${CMAKE_SOURCE_DIR}/app/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/fail_allocation.cpp)
target_link_libraries(velmoran_failing_allocation PRIVATE velmoran_shell)
target_compile_definitions(velmoran_failing_allocation PRIVATE
  VELMORAN_RUNNING_MARK="${VELMORAN_RUNNING_MARK}")
target_compile_definitions(test_e2e PRIVATE
  VELMORAN_FAILING_ALLOCATION_BINARY="$<TARGET_FILE:velmoran_failing_allocation>")
add_dependencies(test_e2e velmoran_failing_allocation)
