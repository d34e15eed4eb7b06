# SPDX-License-Identifier: MIT
# What a user and a distribution get: the installed tree, staged and started,
# and the Debian package with its control fields and lintian's verdict. The
# Windows packages have their own test (tests/windows/).
if(NOT VELMORAN_PLATFORM STREQUAL linux)
  return()
endif()
add_test(NAME install COMMAND ${VELMORAN_WITH_XVFB}
  ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_install.sh ${CMAKE_BINARY_DIR})
add_test(NAME deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_deb.sh ${CMAKE_BINARY_DIR})
