# SPDX-License-Identifier: MIT
# The direction of the includes (check_include_order.py), a property of the
# sources: checked once, by the Linux suite, and the check itself on trees of
# its own.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME layout_include_order
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_include_order.py ${CMAKE_SOURCE_DIR})
add_test(NAME layout_include_order_check
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/check_include_order_test.py)
