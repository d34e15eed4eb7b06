// SPDX-License-Identifier: MIT
// A grid of straight, unlit lines in the object's local frame, sampled along
// each axis by a scale. Lines run parallel to X through every (y, z) sample
// pair and parallel to Z through every (x, y) pair, from an axis's first
// sample to its last.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace velmoran {

struct SamplingScale {
  float min = -10.0f;
  float max = 10.0f;
  float step = 1.0f;
  float origin = 0.0f;
};

// The samples of one axis: from the lowest multiple of `step` counted from
// `origin` that is not below `min`, in steps of `step` while not above `max`
// plus a tolerance of (max - start) / step * 1e-6.
std::vector<float> Samples(const SamplingScale& scale);

struct LineSegment {
  Vec3 from;
  Vec3 to;
};

class LineGrid : public SceneObject {
 public:
  enum Part : unsigned { kPartX = 1, kPartY = 2, kPartZ = 4 };

  LineGrid() : SceneObject(ObjectKind::kGrid) {}

  void SetScales(const SamplingScale& x, const SamplingScale& y, const SamplingScale& z);
  // Which axes are sampled; an axis that is not among them has the one
  // sample 0 (its origin). X and Z draw lines, as in the game.
  void SetParts(unsigned parts);
  const Color4& LineColor() const { return line_color_; }
  void SetLineColor(const Color4& c);

  // The line segments in local coordinates, lines parallel to X first.
  const std::vector<LineSegment>& Segments() const { return segments_; }

 private:
  void Rebuild();

  SamplingScale x_scale_, y_scale_, z_scale_;
  unsigned parts_ = kPartX | kPartY | kPartZ;
  Color4 line_color_{0.5f, 0.5f, 0.5f, 1.0f};
  std::vector<LineSegment> segments_;
};

}  // namespace velmoran
