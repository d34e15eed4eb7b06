// SPDX-License-Identifier: MIT
// Surfaces over pictures.
#include "platform/window/image_surface.h"

namespace velmoran {

SurfacePtr SurfaceOf(const Image& image) {
  const Uint32 format = image.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  // SDL only reads the pixels through this surface; its API is not const.
  void* pixels = const_cast<std::uint8_t*>(image.pixels.data());
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, image.width, image.height, image.channels * 8, image.width * image.channels, format));
}

}  // namespace velmoran
