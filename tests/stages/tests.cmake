# SPDX-License-Identifier: MIT
# The runner of make test's stages against stand-in stages: their names and
# times, their status, and a stage failed for what it left in its fresh HOME
# and TMPDIR.
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME stages COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/stages/check_test_stage.sh)
