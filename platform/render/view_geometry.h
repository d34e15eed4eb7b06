// SPDX-License-Identifier: MIT
// Where the scene lands on the view: object frames through their parents, the
// camera's view and projection for a viewport, and the mapping between world
// points and pixels. No GL here, so tests and the viewer share it.
#pragma once

#include "platform/render/matrix.h"
#include "platform/scene/camera.h"

namespace velmoran {

// The transform from `object`'s local frame to world coordinates, through
// every parent.
Mat4 WorldMatrix(const SceneObject& object);
// The world position of `object`'s origin.
Vec3 AbsolutePosition(const SceneObject& object);

// The projection of `camera` for a view of `width` x `height` pixels: with
// M = max(width, height) the near plane lies at FocalLength * 2 * 96 /
// (25.4 * M), the far plane DepthOfView behind it, and the frustum spans
// +-width / (2M) by +-height / (2M) at the near plane.
// REQUIRES: width > 0, height > 0, FocalLength > 0, DepthOfView > 0.
Mat4 ProjectionMatrix(const Camera& camera, int width, int height);

// Looks from the camera's absolute position at its target's absolute position
// with the camera's own Up as the up hint. Without a target (or with the
// target at the eye) the camera looks along its own absolute Direction.
Mat4 ViewMatrix(const Camera& camera);

// A view: its size in logical pixels (the projection's), the size of the
// drawable in physical pixels (the viewport's) and the camera's matrices.
struct ViewGeometry {
  int width = 0;
  int height = 0;
  int drawable_width = 0;
  int drawable_height = 0;
  Mat4 projection;
  Mat4 view;
};

// REQUIRES: all sizes > 0, as ProjectionMatrix.
ViewGeometry MakeViewGeometry(const Camera& camera, int width, int height, int drawable_width,
                              int drawable_height);

// A position on the view in logical pixels from its top-left corner; pixel
// (i, j) covers [i, i + 1) x [j, j + 1).
struct PixelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// Where the world point `p` is drawn. REQUIRES: `p` lies in front of the eye.
PixelPoint WorldToPixel(const ViewGeometry& view, const Vec3& p);

// The world point drawn at `pixel` with window depth `depth` (0 at the near
// plane, 1 at the far plane).
Vec3 PixelToWorld(const ViewGeometry& view, const PixelPoint& pixel, float depth);

}  // namespace velmoran
