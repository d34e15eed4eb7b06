// SPDX-License-Identifier: MIT
// A box centred on its position, all six faces drawn with outward normals.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class Box : public SceneObject {
 public:
  Box() : SceneObject(ObjectKind::kBox) {}

  // Width along local X, height along Y, depth along Z.
  const Vec3& CubeSize() const { return cube_size_; }
  void SetCubeSize(const Vec3& size) {
    cube_size_ = size;
    Touch();
  }
  // Back faces are culled, so this colour never shows; it is kept as stored.
  const Color4& BackAmbient() const { return back_ambient_; }
  void SetBackAmbient(const Color4& c) {
    back_ambient_ = c;
    Touch();
  }

 private:
  Vec3 cube_size_{1.0f, 1.0f, 1.0f};
  Color4 back_ambient_{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace velmoran
