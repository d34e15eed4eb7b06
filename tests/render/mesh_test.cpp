// SPDX-License-Identifier: MIT
// The shared shapes and the sphere's facing sets: closed, outward-facing
// meshes, and no triangle that could face the eye ever left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/facing_sets.h"
#include "platform/render/mesh_data.h"
#include "tests/scene_printers.h"

namespace velmoran {
namespace {

struct Triangle {
  Vec3 a, b, c;
  Vec3 Normal() const { return Cross(b - a, c - a); }
  Vec3 Centroid() const { return (a + b + c) * (1.0f / 3.0f); }
};

Triangle TriangleAt(const MeshData& mesh, const std::vector<uint32_t>& indices, size_t t) {
  return {mesh.Position(indices[t]), mesh.Position(indices[t + 1]), mesh.Position(indices[t + 2])};
}

// Every triangle is counter-clockwise seen from outside, not degenerate, and
// every edge is shared with exactly one triangle running it the other way:
// the mesh is closed.
void ExpectClosedAndOutward(const MeshData& mesh) {
  std::multiset<std::tuple<float, float, float, float, float, float>> edges;
  const auto key = [](const Vec3& p, const Vec3& q) {
    return std::make_tuple(p.x, p.y, p.z, q.x, q.y, q.z);
  };
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Triangle tri = TriangleAt(mesh, mesh.indices, t);
    SCOPED_TRACE("triangle " + std::to_string(t / 3));
    EXPECT_GT(Length(tri.Normal()), 1e-6f);
    EXPECT_GT(Dot(tri.Normal(), tri.Centroid()), 0.0f);
    edges.insert(key(tri.a, tri.b));
    edges.insert(key(tri.b, tri.c));
    edges.insert(key(tri.c, tri.a));
  }
  for (const auto& e : edges) {
    const auto reverse = std::make_tuple(std::get<3>(e), std::get<4>(e), std::get<5>(e),
                                         std::get<0>(e), std::get<1>(e), std::get<2>(e));
    EXPECT_EQ(edges.count(reverse), 1u);
  }
}

TEST(Shapes, UnitBoxIsClosedWithOutwardFaceNormals) {
  const MeshData box = UnitBox();
  EXPECT_EQ(box.indices.size(), 36u);
  ExpectClosedAndOutward(box);
  for (size_t t = 0; t < box.indices.size(); t += 3) {
    SCOPED_TRACE("triangle " + std::to_string(t / 3));
    const Triangle tri = TriangleAt(box, box.indices, t);
    const float* n = &box.vertices[box.indices[t] * MeshData::kFloatsPerVertex + 3];
    // The stored normal is the face's outward normal, and the face lies at
    // 0.5 along it.
    const Vec3 normal{n[0], n[1], n[2]};
    EXPECT_NEAR(Dot(Normalized(tri.Normal()), normal), 1.0f, 1e-6f);
    EXPECT_NEAR(Dot(tri.a, normal), 0.5f, 1e-6f);
  }
}

TEST(Shapes, UnitSphereHasSixteenSlicesAndStacksWithSmoothNormals) {
  const MeshData sphere = UnitSphere(16, 16);
  // 16 x 16 quads, less the 2 x 16 triangles that collapse at the poles.
  EXPECT_EQ(sphere.indices.size() / 3, 16u * 16u * 2u - 32u);
  ExpectClosedAndOutward(sphere);
  std::set<std::tuple<float, float, float>> distinct_points;
  for (size_t v = 0; v < sphere.vertices.size() / MeshData::kFloatsPerVertex; ++v) {
    const Vec3 p = sphere.Position(static_cast<uint32_t>(v));
    const float* n = &sphere.vertices[v * MeshData::kFloatsPerVertex + 3];
    EXPECT_NEAR(Length(p), 1.0f, 1e-6f);
    EXPECT_EQ((Vec3{n[0], n[1], n[2]}), p);
    distinct_points.insert(
        {std::round(p.x * 1e4f), std::round(p.y * 1e4f), std::round(p.z * 1e4f)});
  }
  // 15 rings of 16 distinct points plus the two poles.
  EXPECT_EQ(distinct_points.size(), 15u * 16u + 2u);
}

TEST(FacingSets, KeepEveryTriangleThatFacesTheEyeAndDropMostOthers) {
  const MeshData sphere = UnitSphere(16, 16);
  const FacingSets sets(sphere, 8);
  const size_t all = sphere.indices.size();
  std::mt19937 random(7);
  std::normal_distribution<float> gauss;
  std::uniform_real_distribution<float> distance(1.01f, 60.0f);
  // The axes and the cube map's edges and corners, where cells meet, then
  // directions at random.
  std::vector<Vec3> directions = {{1, 0, 0},  {0, 1, 0}, {0, 0, -1},  {1, 1, 0},
                                  {1, -1, 1}, {1, 1, 1}, {-1, -1, -1}};
  for (int i = 0; i < 2000; ++i)
    directions.push_back({gauss(random), gauss(random), gauss(random)});
  size_t largest = 0;
  for (size_t trial = 0; trial < directions.size(); ++trial) {
    const Vec3& direction = directions[trial];
    const Vec3 eye = Normalized(direction) * distance(random);
    const IndexRange range = sets.Facing(eye);
    largest = std::max<size_t>(largest, range.count);
    std::set<std::tuple<uint32_t, uint32_t, uint32_t>> kept;
    for (uint32_t i = range.first; i < range.first + range.count; i += 3) {
      kept.insert({sets.Indices()[i], sets.Indices()[i + 1], sets.Indices()[i + 2]});
    }
    for (size_t t = 0; t < all; t += 3) {
      const Triangle tri = TriangleAt(sphere, sphere.indices, t);
      if (Dot(tri.Normal(), eye - tri.a) <= 0.0f) continue;  // culled anyway
      const bool is_kept =
          kept.count({sphere.indices[t], sphere.indices[t + 1], sphere.indices[t + 2]}) == 1;
      ASSERT_TRUE(is_kept) << "trial " << trial << ", triangle " << t / 3;
    }
  }
  // Little more than the front half at worst.
  EXPECT_LT(largest, all * 2 / 3);
  // The eye at the centre gets the whole mesh.
  EXPECT_EQ(sets.Facing({0, 0, 0}).count, all);
}

}  // namespace
}  // namespace velmoran
