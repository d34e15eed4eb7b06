# SPDX-License-Identifier: MIT
# The web page: velmoran.html with velmoran.js, velmoran.wasm, velmoran.data
# (the fonts, cut down to the glyphs the game draws), the icon and the fonts'
# licences, all in the build folder, ready for any static web server. The
# build prints their sizes, raw and gzipped.
set(page_dir ${CMAKE_BINARY_DIR})
set(subset_fonts ${CMAKE_CURRENT_SOURCE_DIR}/web/subset_fonts.py)

set(font_outputs)
foreach(font ${VELMORAN_SHIPPED_FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND font_outputs ${VELMORAN_WEB_FONT_DIR}/${name})
endforeach()
add_custom_command(OUTPUT ${font_outputs}
  COMMAND ${subset_fonts} ${VELMORAN_WEB_FONT_DIR} ${VELMORAN_SHIPPED_FONTS}
  DEPENDS ${subset_fonts} ${VELMORAN_SHIPPED_FONTS}
  COMMENT "Cutting the fonts down to the game's glyphs")
add_custom_target(velmoran_web_fonts DEPENDS ${font_outputs})
add_dependencies(velmoran velmoran_web_fonts)

set(licences ${VELMORAN_SHIPPED_FONT_LICENCES})
set(licence_outputs)
set(licence_commands)
while(licences)
  list(POP_FRONT licences source name)
  list(APPEND licence_outputs ${page_dir}/licences/${name})
  list(APPEND licence_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page_dir}/licences/${name})
endwhile()
add_custom_command(OUTPUT ${page_dir}/velmoran.html ${page_dir}/velmoran.png ${licence_outputs}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/velmoran.html
          ${page_dir}/velmoran.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/icon32.png ${page_dir}/velmoran.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}/licences ${licence_commands}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/velmoran.html ${CMAKE_SOURCE_DIR}/assets/icon32.png
  COMMENT "Copying the page")
add_custom_target(velmoran_web_page ALL DEPENDS ${page_dir}/velmoran.html)

set_target_properties(velmoran PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page_dir})
target_link_options(velmoran PRIVATE
  # The nested message pumps and frame steps wait through the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ENV
  "SHELL:--preload-file ${VELMORAN_WEB_FONT_DIR}@/fonts")
set_property(TARGET velmoran APPEND PROPERTY LINK_DEPENDS ${font_outputs})

add_custom_target(velmoran_web_sizes ALL
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web_sizes.sh ${page_dir}
  DEPENDS velmoran velmoran_web_page
  COMMENT "The page's files" VERBATIM)
