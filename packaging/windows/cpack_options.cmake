# SPDX-License-Identifier: MIT
# Read by cpack before it packages for Windows. Stripping a Windows program
# stamps it with the time of the strip unless SOURCE_DATE_EPOCH names one,
# which the archives then give their files as well: the time of the last
# commit (package_windows.cmake), so that the zip and the installer carry
# the same velmoran.exe, and two packagings of one source the same files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VELMORAN_SOURCE_DATE_EPOCH})
endif()
