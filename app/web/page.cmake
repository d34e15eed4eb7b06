# SPDX-License-Identifier: MIT
# The web page, in a folder of its own (page/ in the build folder), ready
# for any static web server: index.html with velmoran.js, velmoran.wasm,
# velmoran.data (the fonts, cut down to the glyphs the game draws), the web
# app manifest with its icons, the service worker that keeps the page for
# playing offline, and the fonts' licences. Nothing else goes there. The
# build prints the files' sizes, raw and gzipped.
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(subset_fonts ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py)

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

# The files copied as they are: the manifest, its icons, the licences.
set(copies ${web_dir}/manifest.webmanifest manifest.webmanifest)
foreach(icon icon32 icon192 icon512 icon512-maskable)
  list(APPEND copies ${CMAKE_SOURCE_DIR}/assets/${icon}.png icons/${icon}.png)
endforeach()
set(licences ${VELMORAN_SHIPPED_FONT_LICENCES})
while(licences)
  list(POP_FRONT licences source name)
  list(APPEND copies ${source} licences/${name})
endwhile()
set(copy_outputs)
set(copy_sources)
set(copy_commands)
while(copies)
  list(POP_FRONT copies source name)
  list(APPEND copy_outputs ${page_dir}/${name})
  list(APPEND copy_sources ${source})
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page_dir}/${name})
endwhile()
add_custom_command(OUTPUT ${copy_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}/icons ${page_dir}/licences
  ${copy_commands}
  DEPENDS ${copy_sources}
  COMMENT "Copying the page's manifest, icons and licences")

# index.html and sw.js, which name the program's sizes and the build's
# version, once the program is linked.
add_custom_command(OUTPUT ${page_dir}/index.html ${page_dir}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir} -DWEB_DIR=${web_dir}
          -P ${web_dir}/finish_page.cmake
  DEPENDS velmoran ${web_dir}/finish_page.cmake ${web_dir}/index.html ${web_dir}/sw.js
          ${copy_outputs}
  COMMENT "Writing the page and its service worker")
add_custom_target(velmoran_web_page ALL DEPENDS ${page_dir}/index.html)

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
  DEPENDS velmoran_web_page
  COMMENT "The page's files" VERBATIM)
