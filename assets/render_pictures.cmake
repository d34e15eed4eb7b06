# SPDX-License-Identifier: MIT
# The tools that render splash.jpg and screenshot.jpg from the game's own
# scene. They are built with the rest but never run by the build: run them by
# hand when the scene's look changes (see the header of each source).
add_library(velmoran_scene_picture STATIC ${CMAKE_CURRENT_SOURCE_DIR}/scene_picture.cpp)
target_link_libraries(velmoran_scene_picture PUBLIC velmoran_game velmoran_render velmoran_image)
foreach(picture splash screenshot)
  add_executable(velmoran_render_${picture} ${CMAKE_CURRENT_SOURCE_DIR}/render_${picture}.cpp)
  target_link_libraries(velmoran_render_${picture} PRIVATE velmoran_scene_picture)
endforeach()
