// SPDX-License-Identifier: MIT
#include "platform/render/object_bounds.h"

#include <algorithm>

#include "platform/render/damage.h"
#include "platform/scene/box.h"
#include "platform/scene/line_grid.h"
#include "platform/scene/sphere.h"

namespace velmoran {

namespace {

// The box [lo, hi] that `object` fills in its own frame; false when it
// draws nothing.
bool LocalBoundsOf(const SceneObject& object, TextMeshes& texts, Vec3& lo, Vec3& hi) {
  switch (object.Kind()) {
    case ObjectKind::kBox: {
      const Vec3& size = static_cast<const Box&>(object).CubeSize();
      // One flat or negative side is enough to draw nothing; ObjectPainter::DrawBox skips the same
      // sizes, and the two tests have to agree.
      if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) return false;
      hi = size * 0.5f;
      lo = hi * -1.0f;
      return true;
    }
    case ObjectKind::kSphere: {
      const float r = static_cast<const Sphere&>(object).Radius();
      if (r <= 0.0f) return false;
      lo = {-r, -r, -r};
      hi = {r, r, r};
      return true;
    }
    case ObjectKind::kText: {
      // The lookup comes before the test for emptiness because the layout also supplies the
      // bounds.
      const TextMesh& text = texts.Of(static_cast<const SpaceText&>(object));
      if (text.mesh.count == 0) return false;
      lo = text.lo;
      hi = text.hi;
      return true;
    }
    case ObjectKind::kGrid: {
      const auto& segments = static_cast<const LineGrid&>(object).Segments();
      if (segments.empty()) return false;
      // Starts from a real point, not from zero, which would stretch the box to the origin. A
      // segment from (2, 0, 0) to (5, 1, 0) gives exactly those two corners; equal values on an
      // axis, as z here, still count as drawn.
      lo = hi = segments.front().from;
      for (const LineSegment& s : segments) {
        for (const Vec3& p : {s.from, s.to}) {
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

PixelRect ScreenBoundsOf(const DrawItem& item, const ViewGeometry& view, TextMeshes& texts) {
  Vec3 lo, hi;
  if (!LocalBoundsOf(*item.object, texts, lo, hi)) return {};
  // Read from the right: the object's frame to world, to eye, to clip space. The drawable's size
  // is used, not the logical one, so the rectangle is in framebuffer pixels.
  return ProjectedBounds(view.projection * view.view * item.world, lo, hi, view.drawable_width,
                         view.drawable_height);
}

}  // namespace velmoran
