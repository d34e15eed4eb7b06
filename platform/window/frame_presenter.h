// SPDX-License-Identifier: MIT
// How a frame drawn into a window's back buffer reaches the screen: a full
// swap everywhere, or, where the window system offers it, only the
// rectangles that changed, keeping what the back buffer holds so that the
// next frame need only draw what changes again. One implementation per window
// system where they differ; MakeFramePresenter picks the one the running
// system offers.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/window/pixel_rect.h"

namespace velmoran {

class FramePresenter {
 public:
  virtual ~FramePresenter() = default;

  // What the back buffer holds now: 0 nothing known (the next frame must be
  // drawn whole), n the frame presented n presents ago (1: the last one).
  virtual int BufferAge() = 0;
  // Shows the back buffer: all of it when `whole`, else the pixels of
  // `rects`, which must be all that changed since the last present.
  virtual void Present(bool whole, const std::vector<PixelRect>& rects) = 0;
};

// The presenter for `window`, whose OpenGL context must be current and stay
// the window's. Never fails: where the window system offers nothing better,
// every present is a full swap.
std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window);

// Every present a full swap; nothing is known of the back buffer after it.
std::unique_ptr<FramePresenter> MakeFullSwapPresenter(SDL_Window* window);

}  // namespace velmoran
