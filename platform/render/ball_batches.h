// SPDX-License-Identifier: MIT
// Balls drawn many at once: the balls of one share of the frame in a single
// mesh in world space, built again only when one of them changed, and drawn
// with only the triangles of each ball that can face the eye.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/batch_geometry.h"
#include "platform/render/facing_sets.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/layer_split.h"

namespace velmoran {

class BallBatches {
 public:
  // How many batches are kept, each in its own slot.
  static constexpr size_t kSlots = 3;

  // `unit_sphere`: the mesh every ball is placed from, kept by the caller.
  // `binding` is told when an upload binds new buffers.
  BallBatches(const MeshData& unit_sphere, MeshBinding& binding);

  // The batch in `slot` made of `balls` (Sphere objects with their world
  // transforms), its triangles those that can face `eye` (world space).
  const GlMesh& Batch(size_t slot, const std::vector<LayerEntry>& balls, const Vec3& eye);

 private:
  struct BallBatch {
    std::vector<LayerEntry> members;
    Vec3 facing_eye;
    bool facing_known = false;
    std::vector<uint32_t> facing;
    GlMesh mesh;
  };
  void Build(BallBatch& batch, const std::vector<LayerEntry>& balls);
  // Lists the triangles of `batch`'s balls that can face `eye`.
  void ChooseFacingTriangles(BallBatch& batch, const Vec3& eye);

  const MeshData& unit_sphere_;
  MeshBinding& binding_;
  FacingSets sphere_facing_;
  std::array<BallBatch, kSlots> batches_;
  BatchData batch_data_;
};

}  // namespace velmoran
