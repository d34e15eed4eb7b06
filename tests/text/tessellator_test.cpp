// SPDX-License-Identifier: MIT
// Filling and extruding hand-made contours: the non-zero winding rule, holes,
// overlaps and crossings, and the closed meshes made from them.
#include "platform/text/tessellator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mesh_checks.h"
#include "platform/text/glyph_extrusion.h"

namespace velmoran {
namespace {

// Sends hand-made contours through FilledBoundary, TriangulateFilled and ExtrudeGlyph, in that
// order because each step works on the result of the one before. A table of fill cases, with
// expected areas and probe points, drives the tests of filling, of closed meshes and of flat
// glyphs. The remaining tests build their own contours to check face depths, the empty outline and
// the side-wall normals. Areas, volumes and coverage are measured with the helpers of mesh_checks,
// so the checks look at finished geometry and not at how it was triangulated.
Contour Square(float x0, float y0, float x1, float y1, bool counter_clockwise) {
  Contour c{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  if (!counter_clockwise) std::reverse(c.begin(), c.end());
  return c;
}

// A five-pointed star of radius 1 drawn as one self-crossing contour.
Contour Pentagram() {
  const double kPi = std::acos(-1.0);
  Contour star;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144 degrees visit every second tip: 90, 234, 18, 162 and 306 degrees. The path goes
    // round twice, which is what winds the middle twice; steps of 72 degrees would draw a plain
    // pentagon.
    const double a = kPi / 2 + k * 4 * kPi / 5;
    star.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))});
  }
  return star;
}

// Area of the whole star: ten triangles between the tips (radius 1) and the
// inner corners (radius cos 72 / cos 36), each spanning 36 degrees.
double PentagramArea() {
  const double kPi = std::acos(-1.0);
  // About 0.309 / 0.809 = 0.382, which makes the whole area about 1.123.
  const double inner = std::cos(2 * kPi / 5) / std::cos(kPi / 5);
  return 10 * 0.5 * inner * std::sin(kPi / 5);
}

struct Probe {
  double x;
  double y;
};

struct FillCase {
  std::string name;
  Contours contours;
  double area;                 // of the non-zero winding region
  // A probe here must not lie on an edge between two triangles, where it would be counted twice.
  std::vector<Probe> inside;   // covered by exactly one triangle
  std::vector<Probe> outside;  // covered by none
};

// The areas follow from the winding numbers. A 3 by 3 square with an opposite unit square leaves 9
// - 1 = 8; run the same way, the inner part winds twice and stays filled, giving 9. Two 2 by 2
// squares sharing a unit square fill 4 + 4 - 1 = 7.
std::vector<FillCase> FillCases() {
  return {
      {"counter-clockwise square", {Square(0, 0, 1, 1, true)}, 1.0, {{0.3, 0.6}}, {{1.2, 0.5}}},
      {"clockwise square, as TrueType draws outer contours",
       {Square(0, 0, 1, 1, false)},
       1.0,
       {{0.3, 0.6}},
       {{-0.2, 0.5}}},
      {"square with a hole running the other way",
       {Square(0, 0, 3, 3, true), Square(1, 1, 2, 2, false)},
       8.0,
       {{0.37, 0.61}, {2.5, 1.4}},
       {{1.43, 1.58}, {1.2, 1.9}}},
      {"inner square running the same way is filled, not a hole",
       {Square(0, 0, 3, 3, true), Square(1, 1, 2, 2, true)},
       9.0,
       {{0.37, 0.61}, {1.43, 1.58}},
       {{3.5, 1.5}}},
      {"overlapping squares fill their union",
       {Square(0, 0, 2, 2, true), Square(1, 1, 3, 3, true)},
       7.0,
       {{0.37, 0.61}, {1.43, 1.58}, {2.61, 2.37}},
       {{2.5, 0.5}, {0.5, 2.5}}},
      {"self-crossing star, its middle wound twice",
       {Pentagram()},
       PentagramArea(),
       {{0.01, 0.02}, {0.0, 0.8}, {-0.5, 0.0}},
       {{0.0, -0.6}, {0.6, 0.6}}},
  };
}

// Signed area, positive for counter-clockwise corners. Here i is the position of the triangle's
// first index, a multiple of 3, not the triangle's number.
double TriangleArea(const FaceTriangles& face, size_t i) {
  const ContourPoint& a = face.vertices[face.indices[i]];
  const ContourPoint& b = face.vertices[face.indices[i + 1]];
  const ContourPoint& c = face.vertices[face.indices[i + 2]];
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST(Tessellator, BoundaryAndTrianglesFollowTheNonZeroWindingRule) {
  for (const FillCase& row : FillCases()) {
    SCOPED_TRACE(row.name);
    const Contours boundary = FilledBoundary(row.contours);
    // Outer loops counter-clockwise, holes clockwise: the signed areas add
    // up to the filled area.
    double boundary_area = 0.0;
    // For the square with a hole, the outer loop adds 9 and the clockwise hole adds -1.
    for (const Contour& loop : boundary) boundary_area += TwiceSignedArea(loop) / 2.0;
    EXPECT_NEAR(boundary_area, row.area, 1e-6);

    const FaceTriangles face = TriangulateFilled(boundary);
    double area = 0.0;
    for (size_t i = 0; i + 2 < face.indices.size(); i += 3) {
      // Checked per triangle, because a clockwise one could cancel an overlap in the sum.
      // Zero-area triangles are allowed.
      EXPECT_GE(TriangleArea(face, i), 0.0) << "triangle " << i / 3 << " runs clockwise";
      area += TriangleArea(face, i);
    }
    EXPECT_NEAR(area, row.area, 1e-6);

    const GlyphMesh mesh = ExtrudeGlyph(boundary, face, 0.5f, 1.0f);
    // The right total area could still hide an overlap balanced by a gap, so the probes check
    // coverage at single points.
    for (const Probe& p : row.inside) {
      EXPECT_EQ(FrontTrianglesCovering(mesh, p.x, p.y), 1) << "at " << p.x << ", " << p.y;
    }
    for (const Probe& p : row.outside) {
      EXPECT_EQ(FrontTrianglesCovering(mesh, p.x, p.y), 0) << "at " << p.x << ", " << p.y;
    }
  }
}

TEST(Extrusion, MeshesAreClosedAndFaceOutwardsAtEveryDepth) {
  for (const FillCase& row : FillCases()) {
    for (float depth : {0.5f, 2.0f}) {
      SCOPED_TRACE(row.name + ", depth " + std::to_string(depth));
      const Contours boundary = FilledBoundary(row.contours);
      const GlyphMesh mesh = ExtrudeGlyph(boundary, TriangulateFilled(boundary), depth, 1.0f);
      EXPECT_EQ(UnpairedEdges(mesh), 0);
      EXPECT_EQ(MisorientedTriangles(mesh), 0);
      EXPECT_NEAR(FrontFaceArea(mesh), row.area, 1e-6);
      // The area error is multiplied by the depth, hence a wider tolerance than for the area. The
      // square with a hole encloses 8 * 0.5 = 4 and 8 * 2 = 16.
      EXPECT_NEAR(SignedVolume(mesh), row.area * depth, 1e-5);
      // Positions and normals are read with the same vertex number, so the two arrays must be
      // equally long.
      EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    }
  }
}

TEST(Extrusion, AFlatGlyphHasBothFacesInOnePlaneAndNoWalls) {
  for (const FillCase& row : FillCases()) {
    SCOPED_TRACE(row.name);
    const Contours boundary = FilledBoundary(row.contours);
    const FaceTriangles face = TriangulateFilled(boundary);
    const GlyphMesh mesh = ExtrudeGlyph(boundary, face, 0.0f, 1.0f);
    // One copy of the face's triangles for the front and one for the back; wall triangles would
    // raise the count. UnpairedEdges is not used here: with both faces at the same positions, an
    // inner edge is used twice each way, which it counts as a fault.
    EXPECT_EQ(mesh.indices.size(), 2 * face.indices.size());
    EXPECT_EQ(MisorientedTriangles(mesh), 0);
    EXPECT_NEAR(FrontFaceArea(mesh), row.area, 1e-6);
    EXPECT_NEAR(SignedVolume(mesh), 0.0, 1e-9);
    for (size_t v = 0; v < mesh.positions.size() / 3; ++v) {
      // A back face placed at minus zero passes too, since -0.0f equals 0.0f.
      EXPECT_EQ(mesh.positions[3 * v + 2], 0.0f) << "vertex " << v;
      // The front has +1 and the back -1; a wall normal would have 0.
      EXPECT_EQ(std::abs(mesh.normals[3 * v + 2]), 1.0f) << "vertex " << v;
    }
  }
}

TEST(Extrusion, FacesSitAtZeroAndMinusDepthAndAscentIsTheTop) {
  // The square reaches below the baseline, so its height of 0.9 and its top at 0.7 differ and the
  // ascent check can tell them apart.
  const Contours boundary = FilledBoundary({Square(0.1f, -0.2f, 0.6f, 0.7f, false)});
  const GlyphMesh mesh = ExtrudeGlyph(boundary, TriangulateFilled(boundary), 0.25f, 0.8f);
  EXPECT_EQ(mesh.advance, 0.8f);
  // An exact comparison: the top coordinate has to come through boundary and extrusion unchanged.
  EXPECT_EQ(mesh.ascent, 0.7f);
  for (size_t v = 0; v < mesh.positions.size() / 3; ++v) {
    const float z = mesh.positions[3 * v + 2];
    // Wall vertices have a normal z of 0, so this is the only check they get; the two below pick
    // out the faces.
    EXPECT_TRUE(z == 0.0f || z == -0.25f) << "vertex " << v << " at z " << z;
    if (mesh.normals[3 * v + 2] == 1.0f) {
      EXPECT_EQ(z, 0.0f) << "front vertex " << v;
    }
    if (mesh.normals[3 * v + 2] == -1.0f) {
      EXPECT_EQ(z, -0.25f) << "back vertex " << v;
    }
  }
}

TEST(Extrusion, EmptyOutlineGivesAnEmptyMeshWithItsAdvance) {
  // This is the case of a space: nothing to draw, but the advance must still be passed on.
  const GlyphMesh mesh = ExtrudeGlyph({}, {}, 1.0f, 0.3f);
  EXPECT_TRUE(mesh.positions.empty());
  EXPECT_TRUE(mesh.indices.empty());
  EXPECT_EQ(mesh.advance, 0.3f);
  EXPECT_EQ(mesh.ascent, 0.0f);
}

// The side-wall normals of the vertices at (x, y), as (nx, ny) pairs.
std::vector<std::pair<float, float>> WallNormalsAt(const GlyphMesh& mesh, float x, float y) {
  std::vector<std::pair<float, float>> normals;
  for (size_t v = 0; v < mesh.positions.size() / 3; ++v) {
    // Positions are compared exactly, so callers must pass the very floats the contour was built
    // from.
    if (mesh.positions[3 * v] == x && mesh.positions[3 * v + 1] == y &&
        mesh.normals[3 * v + 2] == 0.0f) {
      normals.emplace_back(mesh.normals[3 * v], mesh.normals[3 * v + 1]);
    }
  }
  // Sorting is needed because unique drops only neighbouring duplicates, such as the same wall
  // normal at the front and back rim. It also fixes the order in which the expected pairs must be
  // written.
  std::sort(normals.begin(), normals.end());
  normals.erase(std::unique(normals.begin(), normals.end()), normals.end());
  return normals;
}

TEST(Extrusion, CornersSplitTheWallNormals) {
  const Contours boundary = FilledBoundary({Square(0, 0, 1, 1, true)});
  const GlyphMesh mesh = ExtrudeGlyph(boundary, TriangulateFilled(boundary), 1.0f, 1.0f);
  using N = std::vector<std::pair<float, float>>;
  // The corner belongs to the left wall, facing -X, and the bottom wall, facing -Y. Sharing one
  // averaged normal would leave a single diagonal pair instead.
  EXPECT_EQ(WallNormalsAt(mesh, 0, 0), (N{{-1.0f, 0.0f}, {0.0f, -1.0f}}));
  EXPECT_EQ(WallNormalsAt(mesh, 1, 0), (N{{0.0f, -1.0f}, {1.0f, 0.0f}}));
  EXPECT_EQ(WallNormalsAt(mesh, 1, 1), (N{{0.0f, 1.0f}, {1.0f, 0.0f}}));
  EXPECT_EQ(WallNormalsAt(mesh, 0, 1), (N{{-1.0f, 0.0f}, {0.0f, 1.0f}}));
}

TEST(Extrusion, SmoothPointsShareOneOutwardNormal) {
  // A ring: outer circle counter-clockwise, inner circle clockwise, every
  // point smooth. Wall normals point away from the centre on the outside and
  // towards it on the inside.
  constexpr int kPoints = 48;
  const double kPi = std::acos(-1.0);
  Contour outer, inner;
  for (int i = 0; i < kPoints; ++i) {
    const double a = 2.0 * kPi * i / kPoints;
    outer.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), true});
    // The negated angle makes the inner circle run clockwise, so the winding inside it is 1 - 1 =
    // 0 and it stays a hole.
    inner.push_back(
        {static_cast<float>(0.5 * std::cos(-a)), static_cast<float>(0.5 * std::sin(-a)), true});
  }
  const Contours boundary = FilledBoundary({outer, inner});
  const GlyphMesh mesh = ExtrudeGlyph(boundary, TriangulateFilled(boundary), 1.0f, 1.0f);
  // The side is the expected sign along the radius: at (0.5, 0) on the inner circle the normal
  // (-1, 0) gives -1, and times -1 that is 1.
  const std::pair<const Contour*, float> loops[] = {{&outer, 1.0f}, {&inner, -1.0f}};
  for (const auto& [loop, side] : loops) {
    for (const ContourPoint& p : *loop) {
      const auto normals = WallNormalsAt(mesh, p.x, p.y);
      // Stops the test here on a mismatch, since normals[0] is read next and the list is empty
      // when no wall vertex matches the point.
      ASSERT_EQ(normals.size(), 1u) << "at " << p.x << ", " << p.y;
      const float radius = std::hypot(p.x, p.y);
      const float along_radius = side * (normals[0].first * p.x + normals[0].second * p.y) / radius;
      // The value is the cosine of the angle to the radius, so about 0.8 degrees is allowed. With
      // 48 points, the normal of a single flat wall piece would be 3.75 degrees off, a cosine of
      // about 0.998, and would fail.
      EXPECT_GT(along_radius, 0.9999f) << "at " << p.x << ", " << p.y;
    }
  }
}

}  // namespace
}  // namespace velmoran
