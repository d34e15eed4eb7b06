# SPDX-License-Identifier: MIT
# The game played at the screen under Xvfb with a window manager.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
foreach(scenario first_move_to_a_free_neighbour whole_game_to_the_end_and_a_new_start)
  add_test(NAME play_${scenario}
    COMMAND ${VELMORAN_WITH_XVFB} --wm python3 ${CMAKE_CURRENT_LIST_DIR}/play_test.py
      $<TARGET_FILE:velmoran> PlayTest.test_${scenario})
endforeach()
set_tests_properties(play_whole_game_to_the_end_and_a_new_start PROPERTIES TIMEOUT 900)
