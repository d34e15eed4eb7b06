// SPDX-License-Identifier: MIT
// Which triangles of a closed convex mesh can face a viewer in a given
// direction. Directions are binned into the cells of a cube map; each cell
// keeps the triangles that may face a viewer anywhere in that cell, so a
// sphere can be drawn with about half of its triangles, all of those that
// back-face culling would keep among them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh_data.h"

namespace velmoran {

struct IndexRange {
  uint32_t first = 0;  // first index
  uint32_t count = 0;  // number of indices
};

class FacingSets {
 public:
  // Bins the triangles of `mesh` for `cells_per_edge` x `cells_per_edge`
  // cells on each face of the cube map.
  // REQUIRES: `mesh` is convex about its origin, which lies inside it (every
  // triangle's plane passes on the far side of the origin from its outside);
  // cells_per_edge >= 1.
  FacingSets(const MeshData& mesh, int cells_per_edge);

  // All the indices: first the whole mesh, then every cell's triangles.
  const std::vector<uint32_t>& Indices() const { return indices_; }
  // The whole mesh.
  IndexRange All() const { return ranges_.back(); }
  // The triangles that may face a viewer at `eye`, in the mesh's frame. The
  // whole mesh when `eye` is the origin.
  IndexRange Facing(const Vec3& eye) const;

 private:
  int CellOf(const Vec3& direction) const;

  int cells_per_edge_;
  std::vector<uint32_t> indices_;
  std::vector<IndexRange> ranges_;  // per cell, then the whole mesh
};

}  // namespace velmoran
