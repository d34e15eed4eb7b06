// SPDX-License-Identifier: MIT
// Small value types of the scene: single-precision vectors and RGBA colours,
// with the few operations the scene graph and the renderer share.
#pragma once

#include <cmath>

namespace velmoran {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline bool operator==(const Vec3& a, const Vec3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const Vec3& a, const Vec3& b) {
  return !(a == b);
}
inline Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(const Vec3& a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(const Vec3& a) {
  return std::sqrt(Dot(a, a));
}
// REQUIRES: `a` is not the zero vector.
inline Vec3 Normalized(const Vec3& a) {
  return a * (1.0f / Length(a));
}

struct Color4 {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

inline bool operator==(const Color4& p, const Color4& q) {
  return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

}  // namespace velmoran
