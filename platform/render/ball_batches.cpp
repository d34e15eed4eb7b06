// SPDX-License-Identifier: MIT
#include "platform/render/ball_batches.h"

#include "platform/scene/sphere.h"

namespace velmoran {

namespace {

// Cells per cube-map edge for the sphere's facing sets: fine enough that a
// sphere draws little more than its front half.
constexpr int kFacingCellsPerEdge = 8;

}  // namespace

BallBatches::BallBatches(const MeshData& unit_sphere, MeshBinding& binding)
    : unit_sphere_(unit_sphere),
      binding_(binding),
      sphere_facing_(unit_sphere, kFacingCellsPerEdge) {}

const GlMesh& BallBatches::Batch(size_t slot, const std::vector<LayerEntry>& balls,
                                 const Vec3& eye) {
  BallBatch& batch = batches_[slot];
  if (!SameEntries(balls, batch.members)) Build(batch, balls);
  if (!batch.facing_known || !(batch.facing_eye == eye)) ChooseFacingTriangles(batch, eye);
  return batch.mesh;
}

void BallBatches::Build(BallBatch& batch, const std::vector<LayerEntry>& balls) {
  batch_data_.vertices.clear();
  for (const LayerEntry& e : balls) {
    const auto& ball = *static_cast<const Sphere*>(e.object);
    AppendPlaced(unit_sphere_, ball.Radius(), e.world, ball.FrontMaterial(), batch_data_);
  }
  batch.mesh.vertices.Upload(batch_data_.vertices, GL_STATIC_DRAW);
  batch.mesh.floats_per_vertex = BatchData::kFloatsPerVertex;
  binding_.Forget();
  batch.members = balls;
  batch.facing_known = false;
}

void BallBatches::ChooseFacingTriangles(BallBatch& batch, const Vec3& eye) {
  // Only the triangles that can face the eye: back-face culling would drop
  // the others, and each costs the rasterizer's setup all the same.
  const auto vertices_per_ball =
      static_cast<uint32_t>(unit_sphere_.vertices.size() / MeshData::kFloatsPerVertex);
  const std::vector<uint32_t>& indices = sphere_facing_.Indices();
  batch.facing.clear();
  for (size_t k = 0; k < batch.members.size(); ++k) {
    const Mat4& w = batch.members[k].world;
    const Vec3 d = eye - Vec3{w.At(0, 3), w.At(1, 3), w.At(2, 3)};
    const Vec3 local{w.At(0, 0) * d.x + w.At(1, 0) * d.y + w.At(2, 0) * d.z,
                     w.At(0, 1) * d.x + w.At(1, 1) * d.y + w.At(2, 1) * d.z,
                     w.At(0, 2) * d.x + w.At(1, 2) * d.y + w.At(2, 2) * d.z};
    const IndexRange range = sphere_facing_.Facing(local);
    const auto base = static_cast<uint32_t>(k) * vertices_per_ball;
    for (uint32_t i = range.first; i < range.first + range.count; ++i) {
      batch.facing.push_back(base + indices[i]);
    }
  }
  batch.mesh.indices.Upload(batch.facing, GL_STREAM_DRAW);
  batch.mesh.count = static_cast<GLsizei>(batch.facing.size());
  binding_.Forget();
  batch.facing_eye = eye;
  batch.facing_known = true;
}

}  // namespace velmoran
