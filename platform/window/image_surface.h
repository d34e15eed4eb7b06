// SPDX-License-Identifier: MIT
// SDL surfaces over our pictures, and drawing on a window through its
// surface, for the windows that carry no OpenGL context.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/image/image.h"

namespace velmoran {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface that reads the pixels of `image` (RGB or RGBA) in place: it is
// valid while `image` lives unchanged. nullptr (SDL_GetError() set) when SDL
// cannot make one. REQUIRES: image.channels is 3 or 4.
SurfacePtr SurfaceOf(const Image& image);

// Lets `draw` paint on the surface of `window` and puts the result on the
// screen at once, a synchronous update. The surface covers the whole client
// area in the pixels SDL draws it with: its physical pixels on Windows at
// every density, those of SDL's window surface on Linux. On a web page, where
// the window is the page's WebGL canvas, the surface is a canvas of its own
// laid over it. Returns false, with SDL_GetError() set, when the window gives
// no surface.
// REQUIRES: no OpenGL context is attached to `window` at the time.
bool PaintWindowSurface(SDL_Window* window, const std::function<void(SDL_Surface&)>& draw);

}  // namespace velmoran
