// SPDX-License-Identifier: MIT
// One picture drawn for several pixel densities, and the choice of the one
// to show on a window of a given density: a picture made for the density is
// sharp where one scaled up is soft.
#pragma once

#include <vector>

#include "platform/image/image.h"

namespace velmoran {

// `image` drawn with `density` pixels to each logical pixel: its natural
// size in logical pixels is its size over `density`.
struct Rendition {
  Image image;
  int density = 1;
};

// A rendition to draw and the size, in the target's pixels, to draw it at.
struct ChosenRendition {
  const Image* image = nullptr;  // nullptr when there is nothing to draw
  int width = 0;
  int height = 0;
};

// Of `renditions`, the one to draw on a target of `target_pixels` pixels
// across a window `logical_width` logical pixels wide: the least dense one
// with at least the target's density (scaled down, if at all), else the
// densest (scaled up), drawn at its natural size in the target's pixels.
// Empty renditions are passed over.
// REQUIRES: logical_width > 0, every density > 0.
ChosenRendition ChooseRendition(const std::vector<Rendition>& renditions, int logical_width,
                                int target_pixels);

}  // namespace velmoran
