// SPDX-License-Identifier: MIT
// Geometry laid out in main memory so that many shapes, or all the glyphs of
// a text, draw with one call: the balls placed in world space with their
// materials in every vertex, and a text's glyphs placed and scaled in the
// text's own frame. No GL here.
#pragma once

#include "platform/render/matrix.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/scene_object.h"
#include "platform/text/glyph_cache.h"

namespace velmoran {

// Vertices of several shapes in world space; which of their triangles are
// drawn is for the caller to say.
struct BatchData {
  // Per vertex: position x, y, z, normal x, y, z, material ambient r, g, b,
  // material diffuse r, g, b, a.
  static constexpr int kFloatsPerVertex = 13;
  std::vector<float> vertices;
};

// Appends the vertices of `unit` scaled by `scale` and placed by the rigid
// transform `world`, with `material` in every vertex.
void AppendPlaced(const MeshData& unit, float scale, const Mat4& world, const Material& material,
                  BatchData& out);

// The glyphs of `layout` in the text's frame: X and Y scaled by the layout's
// scale, each glyph moved to its place; the normals scaled as the inverse
// transpose of that scale would turn them (the shader normalises them).
MeshData PlacedGlyphs(const GlyphSet& set, const TextLayout& layout);

// The smallest box holding every vertex of `mesh`; an empty mesh gives an
// empty box at the origin.
void MeshBounds(const MeshData& mesh, Vec3& lo, Vec3& hi);

}  // namespace velmoran
