// SPDX-License-Identifier: MIT
#include "platform/render/matrix.h"

#include <cmath>
#include <utility>

namespace velmoran {

// Builds and combines the transforms that take a point from an object's frame through the world
// and the eye to clip space. Vectors are columns, so in a product the right-hand matrix acts
// first. A default Mat4 is the identity, and the builders below rely on that for the cells they do
// not write. Inverse goes the other way, from clip space back to the world for instance.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
      r.At(row, col) = sum;
    }
  }
  return r;
}

Vec4 operator*(const Mat4& a, const Vec4& v) {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4];
  for (int row = 0; row < 4; ++row) {
    out[row] =
        a.At(row, 0) * in[0] + a.At(row, 1) * in[1] + a.At(row, 2) * in[2] + a.At(row, 3) * in[3];
  }
  return {out[0], out[1], out[2], out[3]};
}

Vec3 TransformPoint(const Mat4& a, const Vec3& p) {
  const Vec4 r = a * Vec4{p.x, p.y, p.z, 1.0f};
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

namespace {

void SetColumn(Mat4& a, int column, const Vec3& v, float w) {
  a.At(0, column) = v.x;
  a.At(1, column) = v.y;
  a.At(2, column) = v.z;
  a.At(3, column) = w;
}

}  // namespace

Mat4 FrameMatrix(const Vec3& position, const Vec3& direction, const Vec3& up) {
  Mat4 r;
  // Only X is normalised here: `up` and `direction` go in as given, so their lengths would scale
  // the object.
  SetColumn(r, 0, Normalized(Cross(up, direction)), 0.0f);
  SetColumn(r, 1, up, 0.0f);
  SetColumn(r, 2, direction, 0.0f);
  SetColumn(r, 3, position, 1.0f);
  return r;
}

Mat4 FrustumMatrix(float left, float right, float bottom, float top, float near_plane,
                   float far_plane) {
  Mat4 r;
  r.At(0, 0) = 2.0f * near_plane / (right - left);
  r.At(1, 1) = 2.0f * near_plane / (top - bottom);
  r.At(0, 2) = (right + left) / (right - left);
  r.At(1, 2) = (top + bottom) / (top - bottom);
  // These two terms map depth to -1..1 after the division by w = -z. With near 1 and far 3 they
  // are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives (6 - 3) / 3 = 1.
  r.At(2, 2) = -(far_plane + near_plane) / (far_plane - near_plane);
  r.At(3, 2) = -1.0f;
  r.At(2, 3) = -2.0f * far_plane * near_plane / (far_plane - near_plane);
  // Clears the 1 left by the identity, so that w is -z alone.
  r.At(3, 3) = 0.0f;
  return r;
}

Mat4 LookAtMatrix(const Vec3& eye, const Vec3& target, const Vec3& up) {
  const Vec3 f = Normalized(target - eye);
  const Vec3 s = Normalized(Cross(f, up));
  // Needs no normalising, since s and f are perpendicular unit vectors.
  const Vec3 u = Cross(s, f);
  Mat4 r;
  const Vec3 rows[3] = {s, u, f * -1.0f};
  for (int row = 0; row < 3; ++row) {
    r.At(row, 0) = rows[row].x;
    r.At(row, 1) = rows[row].y;
    r.At(row, 2) = rows[row].z;
    // Moves the eye to the origin, measured along the rotated axes.
    r.At(row, 3) = -Dot(rows[row], eye);
  }
  return r;
}

Mat4 Inverse(const Mat4& a) {
  // Gauss-Jordan elimination with partial pivoting, in double precision.
  double w[4][8];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      w[row][col] = a.At(row, col);
      w[row][col + 4] = row == col ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      if (std::fabs(w[row][col]) > std::fabs(w[pivot][col])) pivot = row;
    }
    if (std::fabs(w[pivot][col]) < 1e-30) return Mat4{};
    for (int k = 0; k < 8; ++k) std::swap(w[col][k], w[pivot][k]);
    const double scale = 1.0 / w[col][col];
    for (int k = 0; k < 8; ++k) w[col][k] *= scale;
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      // Saved first, because the loop overwrites w[row][col] when k reaches col.
      const double factor = w[row][col];
      for (int k = 0; k < 8; ++k) w[row][k] -= factor * w[col][k];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r.At(row, col) = static_cast<float>(w[row][col + 4]);
  }
  return r;
}

}  // namespace velmoran
