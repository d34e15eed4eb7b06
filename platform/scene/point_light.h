// SPDX-License-Identifier: MIT
// A point light (no cone), placed in world space at every frame.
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
  float SpotCutOff() const { return spot_cut_off_; }
  void SetSpotCutOff(float degrees) {
    spot_cut_off_ = degrees;
    Touch();
  }
  const Color4& Ambient() const { return ambient_; }
  const Color4& Diffuse() const { return diffuse_; }

 private:
  float const_attenuation_ = 1.0f;
  float spot_cut_off_ = 180.0f;
  Color4 ambient_{0.0f, 0.0f, 0.0f, 1.0f};
  Color4 diffuse_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace velmoran
