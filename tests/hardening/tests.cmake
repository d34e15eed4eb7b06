# SPDX-License-Identifier: MIT
# The compiler flags of this build: Debian's hardening, or the sanitizers.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME hardening_flags COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_flags.sh ${CMAKE_BINARY_DIR}
  $<IF:$<BOOL:${VELMORAN_SANITIZE}>,ON,OFF>)
if(VELMORAN_SANITIZE)
  set_tests_properties(hardening_flags PROPERTIES LABELS sanitized)
endif()
