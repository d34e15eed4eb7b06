# SPDX-License-Identifier: MIT
# The direction of the includes and the rules' system headers
# (check_include_order.py), a property of the sources, and the include path
# the build hands the rules (check_rules_include_path.py), a property of this
# build's link: checked once, by the Linux suite, and the checks themselves
# on trees of their own.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME layout_include_order
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_include_order.py ${CMAKE_SOURCE_DIR})
add_test(NAME layout_include_order_check
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_include_order_test.py)
add_test(NAME layout_rules_include_path
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_rules_include_path.py ${CMAKE_SOURCE_DIR}
    ${CMAKE_BINARY_DIR}/compile_commands.json velmoran_game ${SDL2_INCLUDE_DIRS} ${EPOXY_INCLUDE_DIRS}
    ${X11_INCLUDE_DIRS} ${WAYLAND_CLIENT_INCLUDE_DIRS})
add_test(NAME layout_rules_include_path_check
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_rules_include_path_test.py)
# No source outside platform/ asks the preprocessor for its system
# (check_system_conditionals.py).
add_test(NAME layout_system_conditionals
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_system_conditionals.py ${CMAKE_SOURCE_DIR})
add_test(NAME layout_system_conditionals_check
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_system_conditionals_test.py)
# The checks share source_lines.py; importing it writes no bytecode into the
# source tree.
set_tests_properties(layout_include_order layout_include_order_check layout_system_conditionals
  layout_system_conditionals_check PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
