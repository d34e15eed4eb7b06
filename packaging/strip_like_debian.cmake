# SPDX-License-Identifier: MIT
# Run by cpack on the staged files before it packs them: strips the programs
# as Debian's own packages are, of their symbols and of the compiler's notes
# (.comment, .note) that nothing at run time reads.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_VELMORAN_STRIP} --remove-section=.comment
                          --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
