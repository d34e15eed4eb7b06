# SPDX-License-Identifier: MIT
# The real program under Valgrind's memcheck, under Xvfb with a window manager.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME memcheck_a_move_and_the_close
  COMMAND ${VELMORAN_WITH_XVFB} --wm python3 ${CMAKE_CURRENT_LIST_DIR}/memcheck_test.py
    $<TARGET_FILE:velmoran> ${CMAKE_SOURCE_DIR})
set_tests_properties(memcheck_a_move_and_the_close PROPERTIES TIMEOUT 1500)
