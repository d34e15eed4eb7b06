// SPDX-License-Identifier: MIT
#include "platform/render/facing_sets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velmoran {

namespace {

// A point of cube face `face` (0..5: +X, -X, +Y, -Y, +Z, -Z) at face
// coordinates u, v in -1..1.
Vec3 CubePoint(int face, float u, float v) {
  switch (face) {
    case 0:
      return {1, v, -u};
    case 1:
      return {-1, v, u};
    case 2:
      return {u, 1, -v};
    case 3:
      return {u, -1, v};
    case 4:
      return {u, v, 1};
    default:
      return {-u, v, -1};
  }
}

}  // namespace

FacingSets::FacingSets(const MeshData& mesh, int cells_per_edge) : cells_per_edge_(cells_per_edge) {
  const int n = cells_per_edge;
  for (int face = 0; face < 6; ++face) {
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        const float u0 = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(n);
        const float u1 = -1.0f + 2.0f * static_cast<float>(i + 1) / static_cast<float>(n);
        const float v0 = -1.0f + 2.0f * static_cast<float>(j) / static_cast<float>(n);
        const float v1 = -1.0f + 2.0f * static_cast<float>(j + 1) / static_cast<float>(n);
        const Vec3 centre = Normalized(CubePoint(face, (u0 + u1) / 2, (v0 + v1) / 2));
        // The widest angle between the cell's centre and any direction in the
        // cell, which is reached at a corner.
        float min_cos = 1.0f;
        for (float u : {u0, u1}) {
          for (float v : {v0, v1}) {
            min_cos = std::min(min_cos, Dot(centre, Normalized(CubePoint(face, u, v))));
          }
        }
        // A triangle faces an eye outside the mesh only if its normal is
        // within 90 degrees of the direction to the eye, so within 90 degrees
        // plus the cell's radius of the cell's centre. A small margin keeps
        // rounding on the safe side.
        const float sin_radius = std::sqrt(std::max(0.0f, 1.0f - min_cos * min_cos));
        const float threshold = -sin_radius - 1e-3f;
        IndexRange range{static_cast<uint32_t>(indices_.size()), 0};
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
          const Vec3 a = mesh.Position(mesh.indices[t]);
          const Vec3 b = mesh.Position(mesh.indices[t + 1]);
          const Vec3 c = mesh.Position(mesh.indices[t + 2]);
          const Vec3 normal = Normalized(Cross(b - a, c - a));
          if (Dot(normal, centre) > threshold) {
            const auto first = mesh.indices.begin() + static_cast<std::ptrdiff_t>(t);
            indices_.insert(indices_.end(), first, first + 3);
          }
        }
        range.count = static_cast<uint32_t>(indices_.size()) - range.first;
        ranges_.push_back(range);
      }
    }
  }
  ranges_.push_back(
      {static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(mesh.indices.size())});
  indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
}

int FacingSets::CellOf(const Vec3& d) const {
  const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
  int face;
  float u, v;
  if (ax >= ay && ax >= az) {
    face = d.x > 0 ? 0 : 1;
    u = (d.x > 0 ? -d.z : d.z) / ax;
    v = d.y / ax;
  } else if (ay >= az) {
    face = d.y > 0 ? 2 : 3;
    u = d.x / ay;
    v = (d.y > 0 ? -d.z : d.z) / ay;
  } else {
    face = d.z > 0 ? 4 : 5;
    u = (d.z > 0 ? d.x : -d.x) / az;
    v = d.y / az;
  }
  const auto cell = [this](float t) {
    return std::clamp(static_cast<int>((t + 1.0f) * 0.5f * static_cast<float>(cells_per_edge_)), 0,
                      cells_per_edge_ - 1);
  };
  return (face * cells_per_edge_ + cell(v)) * cells_per_edge_ + cell(u);
}

IndexRange FacingSets::Facing(const Vec3& eye) const {
  if (eye == Vec3{}) return All();
  return ranges_[CellOf(eye)];
}

}  // namespace velmoran
