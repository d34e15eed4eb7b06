// SPDX-License-Identifier: MIT
// A box centred on its position, all six faces drawn with outward normals;
// their back faces are culled, so a box has no back colour.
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

 private:
  Vec3 cube_size_{1.0f, 1.0f, 1.0f};
};

}  // namespace velmoran
