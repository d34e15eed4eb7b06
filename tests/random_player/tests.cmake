# SPDX-License-Identifier: MIT
velmoran_test(random_player LIBS velmoran_game SANITIZED)

# Many thousands of games side by side: cmake --build . --target soak
add_custom_target(soak
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/soak.sh $<TARGET_FILE:test_random_player> 20000
  DEPENDS test_random_player USES_TERMINAL)
