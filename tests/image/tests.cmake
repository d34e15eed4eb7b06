# SPDX-License-Identifier: MIT
# The JPEG codec and the XPM reader, on the pictures built into the game; the
# splash's decoding, which reports and survives a bad stream, is built from
# its own source so that these tests do not wait for the rest of the game.
velmoran_test(image LIBS velmoran_image velmoran_assets)
target_sources(test_image PRIVATE ${CMAKE_SOURCE_DIR}/app/splash_picture.cpp)
