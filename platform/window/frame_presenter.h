// SPDX-License-Identifier: MIT
// How a frame reaches the screen. Where the window system keeps what the
// back buffer holds after a present (or says how old it is), a frame need
// only draw what changed, and, where it can show part of a frame, only that
// is shown. One implementation per window system where they differ;
// MakeFramePresenter picks the one the running system offers.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/window/pixel_rect.h"

namespace velmoran {

class FramePresenter {
 public:
  virtual ~FramePresenter() = default;

  // Binds the framebuffer the next frame is drawn into, `width` x `height`
  // pixels: the window's own (bound already) unless the presenter keeps the
  // frame elsewhere.
  virtual void BeginFrame(int /*width*/, int /*height*/) {}
  // What the framebuffer of the frame holds now: 0 nothing known (the next
  // frame must be drawn whole), n the frame presented n presents ago (1:
  // the last one).
  virtual int BufferAge() = 0;
  // Shows the frame: all of it when `whole`, else the pixels of `rects`,
  // which must be all that changed since the last present. Leaves the
  // window's framebuffer bound.
  virtual void Present(bool whole, const std::vector<PixelRect>& rects) = 0;
};

// The window system's own presenter for `window`, whose OpenGL context must
// be current and stay the window's; null where the system keeps nothing of
// a frame after a swap and cannot say what the back buffer holds.
std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window);

}  // namespace velmoran
