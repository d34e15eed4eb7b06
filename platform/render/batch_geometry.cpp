// SPDX-License-Identifier: MIT
#include "platform/render/batch_geometry.h"

#include <algorithm>

namespace velmoran {

// Appends without clearing `out` and keeps the unit's vertex order, so the k-th shape placed from
// the same unit starts at k times its vertex count. BallBatches computes its indices from that.
void AppendPlaced(const MeshData& unit, float scale, const Mat4& world, const Material& material,
                  BatchData& out) {
  const Color4& a = material.ambient;
  const Color4& d = material.diffuse;
  // Applies only the 3 x 3 part of `world`; the translation is added below for positions and must
  // stay out of the normals.
  const auto rotate = [&world](float x, float y, float z, int row) {
    return world.At(row, 0) * x + world.At(row, 1) * y + world.At(row, 2) * z;
  };
  for (size_t v = 0; v + MeshData::kFloatsPerVertex <= unit.vertices.size();
       v += MeshData::kFloatsPerVertex) {
    const float px = unit.vertices[v] * scale, py = unit.vertices[v + 1] * scale,
                pz = unit.vertices[v + 2] * scale;
    // Normals are not scaled: a uniform scale leaves their direction alone.
    const float nx = unit.vertices[v + 3], ny = unit.vertices[v + 4], nz = unit.vertices[v + 5];
    out.vertices.insert(
        out.vertices.end(),
        {rotate(px, py, pz, 0) + world.At(0, 3), rotate(px, py, pz, 1) + world.At(1, 3),
         rotate(px, py, pz, 2) + world.At(2, 3), rotate(nx, ny, nz, 0), rotate(nx, ny, nz, 1),
         rotate(nx, ny, nz, 2), a.r, a.g, a.b, d.r, d.g, d.b, d.a});
  }
}

MeshData PlacedGlyphs(const GlyphSet& set, const TextLayout& layout) {
  MeshData mesh;
  const float s = layout.scale;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const GlyphMesh& glyph = set.Glyph(placed.code);
    // A glyph's indices count from its own first vertex, so they are shifted by the vertices
    // already in the mesh: after 40 of them, index 3 becomes 43.
    const auto base = static_cast<uint32_t>(mesh.vertices.size() / MeshData::kFloatsPerVertex);
    for (size_t v = 0; v + 2 < glyph.positions.size(); v += 3) {
      const float* p = &glyph.positions[v];
      const float* n = &glyph.normals[v];
      // The scale is (s, s, 1), whose inverse transpose is (1/s, 1/s, 1). Multiplying by s * s
      // keeps the direction and avoids the division: s = 0.5 gives the factors (0.5, 0.5, 0.25).
      mesh.AddVertex({p[0] * s + placed.x, p[1] * s, p[2]}, {n[0] * s, n[1] * s, n[2] * s * s});
    }
    for (uint32_t index : glyph.indices) mesh.indices.push_back(base + index);
  }
  return mesh;
}

void MeshBounds(const MeshData& mesh, Vec3& lo, Vec3& hi) {
  lo = hi = Vec3{0.0f, 0.0f, 0.0f};
  for (size_t v = 0; v + MeshData::kFloatsPerVertex <= mesh.vertices.size();
       v += MeshData::kFloatsPerVertex) {
    const Vec3 p{mesh.vertices[v], mesh.vertices[v + 1], mesh.vertices[v + 2]};
    // The first vertex replaces the origin box; otherwise a mesh spanning x = 2 to 5 would report
    // 0 to 5.
    if (v == 0) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
}

}  // namespace velmoran
