// SPDX-License-Identifier: MIT
#include "platform/scene/line_grid.h"

#include <cmath>

namespace velmoran {

std::vector<float> Samples(const SamplingScale& scale) {
  const double step = scale.step;
  // Rounds up to the first grid value at or above min: with min -10, step 3 and origin 0,
  // ceil(-3.33) is -3 and sampling starts at -9.
  const double start = scale.origin + std::ceil((scale.min - scale.origin) / step) * step;
  const double tolerance = (scale.max - start) / step * 1e-6;
  std::vector<float> samples;
  for (int i = 0;; ++i) {
    // Each value is computed from its index rather than by repeated addition, so rounding errors
    // do not pile up. The step must be positive, or v never passes max.
    const double v = start + i * step;
    if (v > scale.max + tolerance) break;
    samples.push_back(static_cast<float>(v));
  }
  return samples;
}

void LineGrid::SetScales(const SamplingScale& x, const SamplingScale& y, const SamplingScale& z) {
  x_scale_ = x;
  y_scale_ = y;
  z_scale_ = z;
  Rebuild();
}

void LineGrid::SetParts(unsigned parts) {
  parts_ = parts;
  Rebuild();
}

void LineGrid::SetLineColor(const Color4& c) {
  line_color_ = c;
  Touch();
}

void LineGrid::Rebuild() {
  auto axis = [this](const SamplingScale& s, Part part) {
    // An axis left out still yields one sample, so the nested loops below run once for it instead
    // of dropping the other axes' lines.
    return (parts_ & part) ? Samples(s) : std::vector<float>{0.0f};
  };
  const std::vector<float> xs = axis(x_scale_, kPartX);
  const std::vector<float> ys = axis(y_scale_, kPartY);
  const std::vector<float> zs = axis(z_scale_, kPartZ);
  segments_.clear();
  // Y only multiplies the lines: 21 samples on each axis give 21 x 21 = 441 lines parallel to X.
  if (parts_ & kPartX) {
    for (float y : ys) {
      for (float z : zs) segments_.push_back({{xs.front(), y, z}, {xs.back(), y, z}});
    }
  }
  if (parts_ & kPartZ) {
    for (float x : xs) {
      for (float y : ys) segments_.push_back({{x, y, zs.front()}, {x, y, zs.back()}});
    }
  }
  Touch();
}

}  // namespace velmoran
