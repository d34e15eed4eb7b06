# SPDX-License-Identifier: MIT
# What the cross-built libraries are made from. On Linux: the scripts of
# tools/deps/ against fixtures. In a cross build: the prefix it links
# against carries the Debian patches of each library's version.
if(VELMORAN_DEPS_PREFIX)
  add_test(NAME deps_patches
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_patches.sh ${VELMORAN_DEPS_PREFIX})
elseif(VELMORAN_PLATFORM STREQUAL linux)
  add_test(NAME deps_scripts COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_deps_scripts.sh)
endif()
