// SPDX-License-Identifier: MIT
// A point light, shining in all directions (no cone), placed in world space
// at every frame.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class PointLight : public SceneObject {
 public:
  PointLight() : SceneObject(ObjectKind::kLight) {}

  float ConstAttenuation() const { return const_attenuation_; }
  void SetConstAttenuation(float a) {
    const_attenuation_ = a;
    Touch();
  }
  const Color4& Ambient() const { return ambient_; }
  const Color4& Diffuse() const { return diffuse_; }

 private:
  float const_attenuation_ = 1.0f;
  Color4 ambient_{0.0f, 0.0f, 0.0f, 1.0f};
  Color4 diffuse_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace velmoran
