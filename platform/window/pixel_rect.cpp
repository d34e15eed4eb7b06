// SPDX-License-Identifier: MIT
#include "platform/window/pixel_rect.h"

#include <algorithm>

namespace velmoran {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An all-zero empty rectangle would otherwise drag [5, 9) out to [0, 9).
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                    std::min(a.y1, b.y1)};
  // Disjoint inputs leave crossed edges, say x0 = 5 and x1 = 3; zeros make all empty results
  // equal.
  return r.Empty() ? PixelRect{} : r;
}

}  // namespace velmoran
