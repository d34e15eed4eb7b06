// SPDX-License-Identifier: MIT
// A perspective camera that looks from its absolute position at the absolute
// position of its target object, with its own Up as the up hint.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class Camera : public SceneObject {
 public:
  Camera() : SceneObject(ObjectKind::kCamera) {}

  SceneObject* TargetObject() const { return target_; }
  void SetTargetObject(SceneObject* target) {
    target_ = target;
    Touch();
  }
  float FocalLength() const { return focal_length_; }
  void SetFocalLength(float f) {
    focal_length_ = f;
    Touch();
  }
  float DepthOfView() const { return depth_of_view_; }
  void SetDepthOfView(float d) {
    depth_of_view_ = d;
    Touch();
  }

 private:
  SceneObject* target_ = nullptr;
  float focal_length_ = 50.0f;
  float depth_of_view_ = 100.0f;
};

}  // namespace velmoran
