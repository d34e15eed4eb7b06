// SPDX-License-Identifier: MIT
// Triangle meshes in main memory, before upload: the unit box and the unit
// sphere that every box and sphere of a scene is drawn from, scaled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/vec.h"

namespace velmoran {

struct MeshData {
  // Per vertex: position x, y, z, then normal x, y, z.
  static constexpr int kFloatsPerVertex = 6;
  std::vector<float> vertices;
  // Triangles, counter-clockwise as seen from outside.
  std::vector<uint32_t> indices;

  Vec3 Position(uint32_t index) const;
  void AddVertex(const Vec3& position, const Vec3& normal);
};

// The box from -0.5 to 0.5 along every axis: six faces of two triangles, each
// face with its own outward normal.
MeshData UnitBox();

// The sphere of radius 1 about the origin with its poles on the Y axis:
// `slices` around, `stacks` from pole to pole, smooth normals. The triangles
// that would collapse to a line at the poles are left out.
// REQUIRES: slices >= 3, stacks >= 2.
MeshData UnitSphere(int slices, int stacks);

}  // namespace velmoran
