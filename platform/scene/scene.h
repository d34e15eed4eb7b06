// SPDX-License-Identifier: MIT
// The root of a scene tree. Its children are drawn in order; its revision
// grows with every change anywhere in the tree.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class Scene : public SceneObject {
 public:
  Scene() : SceneObject(ObjectKind::kScene) {}
};

}  // namespace velmoran
