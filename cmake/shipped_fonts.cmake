# SPDX-License-Identifier: MIT
# The free fonts that go beside the executable where the system has no font
# configuration to find them (Windows, the web): Liberation Sans for "Arial"
# and "Arial Black", DejaVu Sans for the two symbols, each with its licence.
# The fonts come from Debian's font packages (fonts-liberation2,
# fonts-dejavu-core); their licences, as the font projects ship them, from
# the upstream sources of those packages (Liberation 2.1.5, DejaVu 2.37):
# packaging/fonts/.
set(VELMORAN_SHIPPED_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# Licence file, then the name it has in the fonts folder.
set(VELMORAN_SHIPPED_FONT_LICENCES
  ${PROJECT_SOURCE_DIR}/packaging/fonts/LICENSE-Liberation.txt LICENSE-Liberation.txt
  ${PROJECT_SOURCE_DIR}/packaging/fonts/LICENSE-DejaVu.txt LICENSE-DejaVu.txt)

# velmoran_shipped_fonts(TARGET FOLDER): a target that copies the fonts and
# their licences into FOLDER.
function(velmoran_shipped_fonts target folder)
  set(outputs)
  set(commands)
  foreach(font ${VELMORAN_SHIPPED_FONTS})
    get_filename_component(name ${font} NAME)
    list(APPEND outputs ${folder}/${name})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${font} ${folder}/${name})
  endforeach()
  set(licences ${VELMORAN_SHIPPED_FONT_LICENCES})
  while(licences)
    list(POP_FRONT licences source name)
    list(APPEND outputs ${folder}/${name})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name})
  endwhile()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} ${commands}
    DEPENDS ${VELMORAN_SHIPPED_FONTS} COMMENT "Copying the shipped fonts to ${folder}")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
