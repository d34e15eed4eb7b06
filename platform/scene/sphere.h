// SPDX-License-Identifier: MIT
// A full sphere centred on its position.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class Sphere : public SceneObject {
 public:
  static constexpr int kSlices = 16;
  static constexpr int kStacks = 16;

  Sphere() : SceneObject(ObjectKind::kSphere) {}

  float Radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    Touch();
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace velmoran
