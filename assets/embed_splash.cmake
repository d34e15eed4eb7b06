# SPDX-License-Identifier: MIT
# The splash picture's renditions, at the splash window's size and at twice
# it, turned into C++ sources by embed_file.cmake: for the game
# (assets/CMakeLists.txt) and for the Wine watcher that compares the screen
# with them (tests/windows/watcher/CMakeLists.txt).
#   velmoran_embed_splash(VAR) sets VAR to the generated sources.
set(VELMORAN_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR})
function(velmoran_embed_splash var)
  set(sources)
  foreach(picture IN ITEMS "splash;SplashPictureJpeg" "splash_2x;SplashPicture2xJpeg")
    list(GET picture 0 name)
    list(GET picture 1 function)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_jpg.cpp)
    add_custom_command(
      OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${VELMORAN_ASSETS_DIR}/${name}.jpg -DOUTPUT=${source}
              -DFUNCTION=${function} -P ${VELMORAN_ASSETS_DIR}/embed_file.cmake
      DEPENDS ${VELMORAN_ASSETS_DIR}/${name}.jpg ${VELMORAN_ASSETS_DIR}/embed_file.cmake
      COMMENT "Embedding ${name}.jpg")
    list(APPEND sources ${source})
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
