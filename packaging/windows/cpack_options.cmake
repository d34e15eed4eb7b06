# SPDX-License-Identifier: MIT
# Read by cpack before it packages for Windows. Stripping a Windows program
# stamps it with the time unless SOURCE_DATE_EPOCH names one: with the link's
# stamp of 0 kept, the zip and the installer carry the same velmoran.exe, and
# two packagings of one build the same files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} 0)
endif()
