# SPDX-License-Identifier: MIT
# What the Windows packages hold, all in one folder: velmoran.exe, the fonts
# folder beside it (the free fonts and their licences), the game's licence
# and a README.txt for players. Included from packaging/CMakeLists.txt.
install(TARGETS velmoran RUNTIME DESTINATION .)
install(FILES ${VELMORAN_SHIPPED_FONTS} DESTINATION fonts)

# Every text file with Windows line ends, for every editor there: a copy of
# SOURCE (@VAR@ replaced, which only README.txt.in uses) installed into
# DESTINATION as NAME.
function(velmoran_install_windows_text source destination name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/windows_text/${destination}/${name})
  configure_file(${source} ${copy} @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${copy} DESTINATION ${destination})
endfunction()

velmoran_install_windows_text(${CMAKE_CURRENT_LIST_DIR}/README.txt.in . README.txt)
velmoran_install_windows_text(${PROJECT_SOURCE_DIR}/LICENSE . LICENSE.txt)
set(licences ${VELMORAN_SHIPPED_FONT_LICENCES})
while(licences)
  list(POP_FRONT licences source name)
  velmoran_install_windows_text(${source} fonts ${name})
endwhile()
