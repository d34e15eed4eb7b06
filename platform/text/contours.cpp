// SPDX-License-Identifier: MIT
// Shoelace area of a contour.
#include "platform/text/contours.h"

#include <cstddef>

namespace velmoran {

double TwiceSignedArea(const Contour& contour) {
  double sum = 0.0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const ContourPoint& a = contour[i];
    const ContourPoint& b = contour[(i + 1) % contour.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

}  // namespace velmoran
