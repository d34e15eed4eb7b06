// SPDX-License-Identifier: MIT
#include "platform/render/view_geometry.h"

#include <algorithm>

namespace velmoran {

// Turns object frames into world matrices by recursing up the parent chain, then builds from them
// the camera matrices that map world points to pixels and back. MakeViewGeometry stores both
// matrices for one camera pose and size, so it must be called again after either changes. The
// pixel mappings use the logical size, not the drawable one.
Mat4 WorldMatrix(const SceneObject& object) {
  const Mat4 local = FrameMatrix(object.Position(), object.Direction(), object.Up());
  if (object.Parent() == nullptr) return local;
  return WorldMatrix(*object.Parent()) * local;
}

Vec3 AbsolutePosition(const SceneObject& object) {
  const Mat4 world = WorldMatrix(object);
  return {world.At(0, 3), world.At(1, 3), world.At(2, 3)};
}

Mat4 ProjectionMatrix(const Camera& camera, int width, int height) {
  // The 96 is a fixed resolution in dots per inch, not the screen's.
  const float m = static_cast<float>(std::max(width, height));
  const float near_plane = camera.FocalLength() * 2.0f * 96.0f / (25.4f * m);
  const float far_plane = near_plane + camera.DepthOfView();
  // Dividing by the longer side makes that side span exactly 1 at the near plane: 800 x 600 gives
  // half extents 0.5 and 0.375.
  const float half_width = static_cast<float>(width) / (2.0f * m);
  const float half_height = static_cast<float>(height) / (2.0f * m);
  return FrustumMatrix(-half_width, half_width, -half_height, half_height, near_plane, far_plane);
}

Mat4 ViewMatrix(const Camera& camera) {
  const Mat4 world = WorldMatrix(camera);
  const Vec3 eye{world.At(0, 3), world.At(1, 3), world.At(2, 3)};
  Vec3 target;
  if (camera.TargetObject() != nullptr) target = AbsolutePosition(*camera.TargetObject());
  // A target at the eye leaves no direction to look along, so column 2 of the world matrix, the
  // frame's direction axis, supplies one.
  if (camera.TargetObject() == nullptr || target == eye) {
    target = eye + Vec3{world.At(0, 2), world.At(1, 2), world.At(2, 2)};
  }
  return LookAtMatrix(eye, target, camera.Up());
}

ViewGeometry MakeViewGeometry(const Camera& camera, int width, int height, int drawable_width,
                              int drawable_height) {
  ViewGeometry g;
  g.width = width;
  g.height = height;
  g.drawable_width = drawable_width;
  g.drawable_height = drawable_height;
  g.projection = ProjectionMatrix(camera, width, height);
  g.view = ViewMatrix(camera);
  return g;
}

PixelPoint WorldToPixel(const ViewGeometry& view, const Vec3& p) {
  const Vec3 ndc = TransformPoint(view.projection * view.view, p);
  // NDC y points up but pixel y points down, hence the flip: in an 800 x 600 view NDC (0, 1) lands
  // on (400, 0).
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(view.width),
          (1.0f - ndc.y) * 0.5f * static_cast<float>(view.height)};
}

Vec3 PixelToWorld(const ViewGeometry& view, const PixelPoint& pixel, float depth) {
  // Back to eye space through the frustum's terms, which stays accurate where
  // inverting the whole projection would lose the depth's few significant
  // bits; then to world space through the inverse of the rigid view.
  const Mat4& p = view.projection;
  const double ndc_x = pixel.x / static_cast<float>(view.width) * 2.0 - 1.0;
  const double ndc_y = 1.0 - pixel.y / static_cast<float>(view.height) * 2.0;
  const double ndc_z = depth * 2.0 - 1.0;
  // Solves ndc_z = (p22 * z + p23) / -z for the eye-space z, which is negative in front of the
  // eye. With near 1 and far 3 the terms are -2 and -3, so depth 0 gives -1 and depth 1 gives -3.
  const double z = -p.At(2, 3) / (ndc_z + p.At(2, 2));
  const double x = (-ndc_x * z - p.At(0, 2) * z) / p.At(0, 0);
  const double y = (-ndc_y * z - p.At(1, 2) * z) / p.At(1, 1);
  return TransformPoint(Inverse(view.view),
                        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

}  // namespace velmoran
