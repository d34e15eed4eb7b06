# SPDX-License-Identifier: MIT
# What `cpack` (and `make package`) builds from an installed tree: the
# settings every package shares, then those of the platform's generators.
# Included from the top-level CMakeLists after every install() rule.

set(CPACK_PACKAGE_NAME velmoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmoran developers")
set(CPACK_PACKAGE_CONTACT "${VELMORAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player puzzle game with balls on a 3D board")
# The extended description, as a package manager shows it: short lines, a
# blank line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
  "Velmoran is a single-player puzzle game drawn as a 3D scene. Balls of seven
colours stand on a board of ten by ten cells. Click a ball, then a free cell
that the ball can reach through free cells, and the ball jumps there.

Five or more balls of one colour in a row, along either axis or either
diagonal, vanish and score a point each; a move that removes nothing brings
three new balls. The game ends when the board is full.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# Packages carry no debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # The Windows generators (archive and installer) have a file of their own.
  include(${CMAKE_CURRENT_LIST_DIR}/package_windows.cmake OPTIONAL)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/package_deb.cmake)
endif()

# Every install rule falls in CMake's default component. cpack installs that
# component by name, so its manifest goes to install_manifest_Unspecified.txt
# and install_manifest.txt keeps listing what its owner installed with
# `cmake --install` (tools/uninstall.sh removes by it).
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

include(CPack)
