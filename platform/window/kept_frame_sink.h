// SPDX-License-Identifier: MIT
// Where a frame kept off screen (retained_frame.h) is shown, where the
// window system takes it more cheaply than as a whole copy into the back
// buffer and a swap: one implementation per system that has such a way.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/window/pixel_rect.h"

namespace velmoran {

class KeptFrameSink {
 public:
  virtual ~KeptFrameSink() = default;
  // Shows the frame in the bound read framebuffer, `width` x `height`
  // pixels: all of it when `whole`, else the pixels of `rects`, which must
  // be all that changed since the last Show.
  virtual void Show(int width, int height, bool whole, const std::vector<PixelRect>& rects) = 0;
};

// The sink of the running window system for `window`, whose OpenGL context
// must be current; null where there is none, or where something it needs
// is missing.
std::unique_ptr<KeptFrameSink> MakeKeptFrameSink(SDL_Window* window);

}  // namespace velmoran
