# SPDX-License-Identifier: MIT
# What the Windows packages hold, all in one folder: velmoran.exe, the fonts
# folder beside it (the free fonts and their licences), the game's licence
# and a short README.txt. Included from packaging/CMakeLists.txt.
install(TARGETS velmoran RUNTIME DESTINATION .)
velmoran_install_shipped_fonts(fonts)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# Windows line ends, for every editor there.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
