// SPDX-License-Identifier: MIT
// What the game asks of the 3D view: the object under a pixel and the world
// point drawn there. The GL viewer answers from its last frame; tests script
// a fake of the same interface.
#pragma once

#include "platform/scene/scene_object.h"

namespace velmoran {

class Viewer {
 public:
  virtual ~Viewer() = default;
  // The nearest drawn object within the 3 x 3 pixels around (x, y), in
  // pixels from the view's top-left corner, or nullptr. Hidden objects are
  // not drawn; light and camera are never picked.
  virtual SceneObject* GetPickedObject(int x, int y) = 0;
  // The world point of the surface drawn at (x, y), from the depth buffer of
  // the last frame and the camera.
  virtual Vec3 PixelRayToWorld(int x, int y) = 0;
};

}  // namespace velmoran
