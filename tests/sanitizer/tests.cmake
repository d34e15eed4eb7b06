# SPDX-License-Identifier: MIT
# The game built with the sanitizers, in its window: a session at the screen
# under Xvfb with a window manager, labelled "sanitized" with the tests of
# the game without a display.
if(NOT VELMORAN_SANITIZE OR NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
# Every module stays loaded to the end, so that the leaks of system
# libraries are known by their names (keep_modules_loaded.cpp); the game's
# dlclose is the one every library calls.
target_sources(velmoran PRIVATE ${CMAKE_CURRENT_LIST_DIR}/keep_modules_loaded.cpp)
target_link_options(velmoran PRIVATE LINKER:--export-dynamic-symbol=dlclose)
add_dependencies(sanitized_tests velmoran)
add_test(NAME sanitized_session
  COMMAND ${VELMORAN_WITH_XVFB} --wm python3 ${CMAKE_CURRENT_LIST_DIR}/session_test.py
    $<TARGET_FILE:velmoran> ${CMAKE_CURRENT_LIST_DIR}/leaks.supp)
set_tests_properties(sanitized_session PROPERTIES LABELS sanitized TIMEOUT 900)
