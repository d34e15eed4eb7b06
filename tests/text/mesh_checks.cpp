// SPDX-License-Identifier: MIT
// Mesh measurements for the text tests.
#include "mesh_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace velmoran {
namespace {

using Point = std::array<float, 3>;

// The index is computed in size_t, since 3 * v in 32 bits would wrap for very large v. There is no
// bounds check: v must be below positions.size() / 3.
Point PositionOf(const GlyphMesh& mesh, uint32_t v) {
  return {mesh.positions[size_t{3} * v], mesh.positions[size_t{3} * v + 1],
          mesh.positions[size_t{3} * v + 2]};
}
Point NormalOf(const GlyphMesh& mesh, uint32_t v) {
  return {mesh.normals[size_t{3} * v], mesh.normals[size_t{3} * v + 1],
          mesh.normals[size_t{3} * v + 2]};
}

// Cross product of the edges a-b and a-c. Its length is twice the triangle's area, and its z is
// positive when the corners run counter-clockwise seen from +Z: (0,0), (1,0), (0,1) gives z = 1.
std::array<double, 3> Cross(const Point& a, const Point& b, const Point& c) {
  const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
  const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

template <typename Visit>
void ForEachTriangle(const GlyphMesh& mesh, Visit visit) {
  // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty mesh from
  // wrapping around. One or two leftover indices are ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    visit(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// The comparison is exact, so a normal that is merely close to +Z does not count as front.
bool IsFrontVertex(const GlyphMesh& mesh, uint32_t v) {
  const Point n = NormalOf(mesh, v);
  return n[0] == 0.0f && n[1] == 0.0f && n[2] == 1.0f;
}

}  // namespace

int UnpairedEdges(const GlyphMesh& mesh) {
  // Per edge, from its lower end: uses running up, uses running down.
  std::map<std::pair<Point, Point>, std::pair<int, int>> uses;
  ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
    const std::array<Point, 3> corners{PositionOf(mesh, a), PositionOf(mesh, b),
                                       PositionOf(mesh, c)};
    for (int k = 0; k < 3; ++k) {
      const Point& p = corners[k];
      const Point& q = corners[(k + 1) % 3];
      // Ordering the ends gives both neighbours the same key whichever way they run. Keys use
      // positions, not indices, so a face and a wall with separate vertices still pair up. A
      // zero-length edge lands in the else branch and can never reach (1, 1), so it is reported.
      if (p < q) {
        ++uses[{p, q}].first;
      } else {
        ++uses[{q, p}].second;
      }
    }
  });
  return static_cast<int>(std::count_if(
      uses.begin(), uses.end(), [](const auto& e) { return e.second != std::make_pair(1, 1); }));
}

int MisorientedTriangles(const GlyphMesh& mesh) {
  int faults = 0;
  ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto n = Cross(PositionOf(mesh, a), PositionOf(mesh, b), PositionOf(mesh, c));
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A sliver has no dependable direction. The length is twice the area, so this skips areas
    // below 5e-13.
    if (length < 1e-12) return;
    for (uint32_t v : {a, b, c}) {
      const Point vn = NormalOf(mesh, v);
      // Corner normals may lean away from the flat triangle on smooth walls, so anything under 90
      // degrees agrees. Returning at the first mismatch counts a triangle once.
      if ((n[0] * vn[0] + n[1] * vn[1] + n[2] * vn[2]) / length <= 0.0) {
        ++faults;
        return;
      }
    }
  });
  return faults;
}

// Sums signed tetrahedra between the origin and each triangle. For a unit square with a corner at
// the origin, extruded by 0.5, the back and the walls at x = 1 and y = 1 add 1 each, and 3 / 6 =
// 0.5.
double SignedVolume(const GlyphMesh& mesh) {
  double six_volume = 0.0;
  ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
    const Point p = PositionOf(mesh, a);
    const auto n = Cross(p, PositionOf(mesh, b), PositionOf(mesh, c));
    six_volume += p[0] * n[0] + p[1] * n[1] + p[2] * n[2];
  });
  return six_volume / 6.0;
}

double FrontFaceArea(const GlyphMesh& mesh) {
  double twice_area = 0.0;
  ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
    if (IsFrontVertex(mesh, a) && IsFrontVertex(mesh, b) && IsFrontVertex(mesh, c)) {
      twice_area += Cross(PositionOf(mesh, a), PositionOf(mesh, b), PositionOf(mesh, c))[2];
    }
  });
  return twice_area / 2.0;
}

int FrontTrianglesCovering(const GlyphMesh& mesh, double x, double y) {
  int covering = 0;
  const Point point{static_cast<float>(x), static_cast<float>(y), 0.0f};
  ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
    if (!IsFrontVertex(mesh, a) || !IsFrontVertex(mesh, b) || !IsFrontVertex(mesh, c)) return;
    const Point pa = PositionOf(mesh, a), pb = PositionOf(mesh, b), pc = PositionOf(mesh, c);
    // A point on an edge passes, so it counts for both triangles that share the edge. A clockwise
    // triangle does not cover its interior.
    if (Cross(pa, pb, point)[2] >= 0.0 && Cross(pb, pc, point)[2] >= 0.0 &&
        Cross(pc, pa, point)[2] >= 0.0) {
      ++covering;
    }
  });
  return covering;
}

float TopOf(const GlyphMesh& mesh) {
  float top = 0.0f;
  for (size_t i = 1; i < mesh.positions.size(); i += 3) {
    // The first Y replaces the initial 0, so a mesh lying wholly below the baseline reports its
    // negative top.
    top = i == 1 ? mesh.positions[i] : std::max(top, mesh.positions[i]);
  }
  return top;
}

}  // namespace velmoran
