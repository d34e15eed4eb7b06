// SPDX-License-Identifier: MIT
// Painting through a window's surface on a web page: every SDL window there is
// the page's canvas, which WebGL has drawn on, and a canvas keeps the first
// kind of context it was given, so it has no surface to paint through.
#include "platform/window/image_surface.h"

namespace velmoran {

bool PaintWindowSurface(SDL_Window* /*window*/, const std::function<void(SDL_Surface&)>& /*draw*/) {
  SDL_SetError("the page's canvas is drawn through WebGL only");
  return false;
}

}  // namespace velmoran
