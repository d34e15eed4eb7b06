# SPDX-License-Identifier: MIT
# The tool that renders splash.jpg from the game's own scene. It is built
# with the rest but never run by the build: run it by hand when the scene's
# look changes (see the header of render_splash.cpp).
add_executable(velmoran_render_splash ${CMAKE_CURRENT_SOURCE_DIR}/render_splash.cpp)
target_link_libraries(velmoran_render_splash PRIVATE velmoran_game velmoran_render velmoran_image)
