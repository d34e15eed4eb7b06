// SPDX-License-Identifier: MIT
// A world matrix for frame records in tests: a move of `x` along X.
#pragma once

#include "platform/render/matrix.h"

namespace velmoran {

inline Mat4 At(float x) {
  Mat4 m;
  m.At(0, 3) = x;
  return m;
}

}  // namespace velmoran
