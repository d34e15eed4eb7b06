// SPDX-License-Identifier: MIT
// 4 x 4 single-precision matrices for the renderer, stored column by column
// as OpenGL takes them, with the few transforms a scene needs.
#pragma once

#include <array>

#include "platform/scene/vec.h"

namespace velmoran {

struct Mat4 {
  // m[column * 4 + row]
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& At(int row, int column) { return m[column * 4 + row]; }
  float At(int row, int column) const { return m[column * 4 + row]; }
};

struct Vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec4 operator*(const Mat4& a, const Vec4& v);
// The point `p` (w = 1) transformed by `a`, divided by the resulting w.
Vec3 TransformPoint(const Mat4& a, const Vec3& p);

// The frame of an object: columns local X = Up x Direction (normalised),
// local Y = `up`, local Z = `direction`, origin `position`.
// REQUIRES: `up` and `direction` are not parallel.
Mat4 FrameMatrix(const Vec3& position, const Vec3& direction, const Vec3& up);

// The perspective projection of a frustum at the near plane, as glFrustum.
// REQUIRES: left != right, bottom != top, 0 < near_plane < far_plane.
Mat4 FrustumMatrix(float left, float right, float bottom, float top, float near_plane,
                   float far_plane);

// A view transform from `eye` looking at `target`, `up` as the up hint, as
// gluLookAt. REQUIRES: eye != target and up not parallel to the line of sight.
Mat4 LookAtMatrix(const Vec3& eye, const Vec3& target, const Vec3& up);

// The inverse of `a`; the identity when `a` is singular.
Mat4 Inverse(const Mat4& a);

}  // namespace velmoran
