// SPDX-License-Identifier: MIT
#include "scene/drag_band.h"

namespace velmoran {

bool InDragBand(int x, int y) {
  return x >= 0 && x < kDragBandRight && y >= 0 && y < kDragBandBottom;
}

}  // namespace velmoran
