// SPDX-License-Identifier: MIT
#include "platform/render/draw_list.h"

namespace velmoran {

// Starts the list afresh but leaves `dynamic` alone; the caller must fit it to the new items
// before asking InShare for a static or dynamic share.
void DrawList::Build(SceneObject& scene, const Mat4& view) {
  items.clear();
  light = nullptr;
  light_stamp = 0;
  light_position = {};
  Collect(scene, Mat4{});
  // The eye in world space, from the rigid view transform: -R^T t.
  const Vec3 t{view.At(0, 3), view.At(1, 3), view.At(2, 3)};
  // Each component is a column of the rotation dotted with t: with no rotation and t = (0, 0, -5)
  // the eye is at (0, 0, 5).
  eye = {-(view.At(0, 0) * t.x + view.At(1, 0) * t.y + view.At(2, 0) * t.z),
         -(view.At(0, 1) * t.x + view.At(1, 1) * t.y + view.At(2, 1) * t.z),
         -(view.At(0, 2) * t.x + view.At(1, 2) * t.y + view.At(2, 2) * t.z)};
  // Without a light, light_eye keeps its earlier value, so check `light` before using it.
  if (light != nullptr) light_eye = TransformPoint(view, light_position);
}

void DrawList::Collect(SceneObject& object, const Mat4& parent_world) {
  // Returning before the loop over the children is what hides the whole subtree.
  if (!object.Visible()) return;
  const Mat4 world = parent_world * FrameMatrix(object.Position(), object.Direction(), object.Up());
  switch (object.Kind()) {
    case ObjectKind::kLight:
      // One light is lit by: the first visible one.
      if (light == nullptr) {
        light = static_cast<const PointLight*>(&object);
        light_stamp = object.ChangeStamp();
        light_position = {world.At(0, 3), world.At(1, 3), world.At(2, 3)};
      }
      break;
    case ObjectKind::kBox:
    case ObjectKind::kSphere:
    case ObjectKind::kGrid:
    case ObjectKind::kText:
      items.push_back({&object, world, {}});
      break;
    // Nothing to draw here, but their frames still carry over to their children below.
    case ObjectKind::kScene:
    case ObjectKind::kCamera:
      break;
  }
  for (const auto& child : object.Children()) Collect(*child, world);
}

// Depends on bounds filled in after Build, as Collect only gives them an initial value.
bool DrawList::ShareWithin(Share share, const PixelRect& rect) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (InShare(i, share) && !Intersection(items[i].bounds, rect).Empty()) return true;
  }
  return false;
}

}  // namespace velmoran
