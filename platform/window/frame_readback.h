// SPDX-License-Identifier: MIT
// Rectangles of a drawn frame copied into memory the window system shows
// from (a Wayland shared-memory buffer): there rows run top first
// and each pixel is four bytes B, G, R, X (XRGB8888 in little-endian
// order), while OpenGL reads rows bottom first. REQUIRES of every call: an
// OpenGL context is current with the frame in its read framebuffer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/pixel_rect.h"

namespace velmoran {

class FrameReadback {
 public:
  // Copies `rect` (rows counted from the bottom) of the frame, which is
  // `frame_height` rows high, to where it lies in `image`: `stride` bytes a
  // row, top row first, the frame's size at least.
  void Read(const PixelRect& rect, int frame_height, uint8_t* image, int stride);

 private:
  std::vector<uint8_t> rows_;  // the rectangle as OpenGL reads it
};

}  // namespace velmoran
