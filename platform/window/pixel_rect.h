// SPDX-License-Identifier: MIT
// A rectangle of a window's drawable in pixels, rows counted from the bottom
// as OpenGL and EGL count them: what a frame drew and what must be shown.
#pragma once

namespace velmoran {

// Pixels [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  bool operator==(const PixelRect& o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
  }
};

// The smallest rectangle holding both; an empty one adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);
// The pixels in both; empty (all zero) when they do not overlap.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

}  // namespace velmoran
