# SPDX-License-Identifier: MIT
# The Windows packages: velmoran-<version>-win64.zip, to unpack anywhere, and
# an installer made with NSIS that installs for the user alone (no
# administrator), with a Start menu entry and an uninstaller. Both hold what
# packaging/windows/install.cmake installs. Included from package.cmake.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME velmoran-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmoran)
set(CPACK_NSIS_PACKAGE_NAME Velmoran)
# The installer's own script (packaging/windows/NSIS.template.in), and the
# program's icon for the installer and the uninstaller.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_VELMORAN_ICON ${PROJECT_SOURCE_DIR}/assets/velmoran.ico)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/cpack_options.cmake)
# The mark of the running game (app/CMakeLists.txt) that the installer and
# the uninstaller look for.
set(CPACK_VELMORAN_RUNNING_MARK ${VELMORAN_RUNNING_MARK})
# The version resource: four numbers, and the licence's copyright notice.
set(CPACK_VELMORAN_VERSION4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CPACK_VELMORAN_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
# The time the packaged files carry: that of the last commit, or outside a
# git checkout that of the configure run.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE CPACK_VELMORAN_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT CPACK_VELMORAN_SOURCE_DATE_EPOCH)
  string(TIMESTAMP CPACK_VELMORAN_SOURCE_DATE_EPOCH "%s" UTC)
endif()
