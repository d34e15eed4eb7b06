// SPDX-License-Identifier: MIT
// Painting through a window's surface on a web page. Every SDL window there
// is the page's canvas, which WebGL has drawn on, and a canvas keeps the first
// kind of context it was given: the surface is a second canvas, drawn in 2D
// and laid over the first, in the same box.
#include <emscripten.h>

#include "platform/window/image_surface.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(void, PutWindowFace, (const unsigned char* rgba, int width, int height), {
  const canvas = Module.canvas;
  let face = Module.windowFace;
  if (!face) {
    face = document.createElement('canvas');
    face.setAttribute('aria-hidden', 'true');
    Object.assign(face.style, {position: 'absolute', left: canvas.offsetLeft + 'px',
                               top: canvas.offsetTop + 'px', width: canvas.offsetWidth + 'px',
                               height: canvas.offsetHeight + 'px'});
    canvas.parentElement.appendChild(face);
    Module.windowFace = face;
  }
  face.width = width;
  face.height = height;
  const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)),
                               width, height);
  face.getContext('2d').putImageData(pixels, 0, 0);
});
// clang-format on

}  // namespace

bool PaintWindowSurface(SDL_Window* window, const std::function<void(SDL_Surface&)>& draw) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // Packed rows of R, G, B, A bytes, as the page's pictures take them.
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) return false;
  draw(*surface);
  PutWindowFace(static_cast<const unsigned char*>(surface->pixels), width, height);
  return true;
}

}  // namespace velmoran
