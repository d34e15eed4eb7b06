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
# The README's install for one user and its uninstall, into a scratch home.
add_test(NAME home_install
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check_home_install.sh ${CMAKE_BINARY_DIR})
# Each install writes the build folder's one install_manifest.txt, which the
# uninstall reads.
set_tests_properties(install home_install deb PROPERTIES RESOURCE_LOCK install_manifest)
