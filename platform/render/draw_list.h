// SPDX-License-Identifier: MIT
// What a frame draws: the visible objects of a scene in tree order with their
// world transforms and screen rectangles, which of them are static or
// dynamic, the light they are lit by and the eye they are seen from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/matrix.h"
#include "platform/scene/point_light.h"
#include "platform/scene/scene_object.h"
#include "platform/window/pixel_rect.h"

namespace velmoran {

struct DrawItem {
  SceneObject* object;
  Mat4 world;
  PixelRect bounds;  // of the colour pass being drawn
};

// Which of the listed objects a pass draws.
enum class Share { kAll, kStatic, kDynamic };

struct DrawList {
  // Lists the visible objects of `scene` (a hidden object hides its
  // children) and finds the light, the first visible one; `view` places the
  // eye and the light in eye space.
  void Build(SceneObject& scene, const Mat4& view);
  // Whether listed object `item` belongs to `share`.
  bool InShare(size_t item, Share share) const {
    return share == Share::kAll || dynamic[item] == (share == Share::kDynamic);
  }
  // Whether an object of `share` is drawn in `rect`.
  bool ShareWithin(Share share, const PixelRect& rect) const;

  std::vector<DrawItem> items;
  std::vector<bool> dynamic;  // per listed object, of the frame being drawn
  const PointLight* light = nullptr;
  uint64_t light_stamp = 0;
  Vec3 light_position;  // in world space
  Vec3 light_eye;       // in eye space
  Vec3 eye;             // in world space

 private:
  void Collect(SceneObject& object, const Mat4& parent_world);
};

}  // namespace velmoran
