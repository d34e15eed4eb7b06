// SPDX-License-Identifier: MIT
// Painting through the window surface that SDL gives a Linux window (X11
// shared memory, or a texture on Wayland), sized in the window's pixels.
#include "platform/window/image_surface.h"

namespace velmoran {

bool PaintWindowSurface(SDL_Window* window, const std::function<void(SDL_Surface&)>& draw) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return false;
  draw(*surface);
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace velmoran
