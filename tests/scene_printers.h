// SPDX-License-Identifier: MIT
// GoogleTest's printer for the scene's points: a failed comparison of two
// shows (6.5999999, 1, -6.80000019), every digit that tells them apart, not
// their bytes. A test that compares points includes this (the rules' tests
// through game/fake_host.h).
#pragma once

#include <iomanip>
#include <limits>
#include <ostream>

#include "platform/scene/vec.h"

namespace velmoran {

inline void PrintTo(const Vec3& v, std::ostream* os) {
  *os << std::setprecision(std::numeric_limits<float>::max_digits10) << "(" << v.x << ", " << v.y
      << ", " << v.z << ")";
}

}  // namespace velmoran
