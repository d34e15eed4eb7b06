// SPDX-License-Identifier: MIT
// Extrusion of a filled glyph outline into a closed mesh. Side walls are built
// one quad per boundary edge, so a corner simply gets two vertices with the
// two walls' own normals, while a smooth point gives both walls the average.
#include "platform/text/glyph_extrusion.h"

#include <algorithm>
#include <cmath>

namespace velmoran {
namespace {

struct Normal2 {
  float x = 0.0f;
  float y = 0.0f;
};

class MeshWriter {
 public:
  explicit MeshWriter(GlyphMesh& mesh) : mesh_(mesh) {}

  uint32_t Vertex(float x, float y, float z, float nx, float ny, float nz) {
    mesh_.positions.insert(mesh_.positions.end(), {x, y, z});
    mesh_.normals.insert(mesh_.normals.end(), {nx, ny, nz});
    return VertexCount() - 1;
  }
  uint32_t VertexCount() const { return static_cast<uint32_t>(mesh_.positions.size() / 3); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

 private:
  GlyphMesh& mesh_;
};

void AddFaces(const FaceTriangles& face, float depth, MeshWriter& out) {
  const uint32_t front = out.VertexCount();
  for (const ContourPoint& p : face.vertices) out.Vertex(p.x, p.y, 0.0f, 0.0f, 0.0f, 1.0f);
  const uint32_t back = out.VertexCount();
  // 0 - depth rather than -depth: a flat glyph keeps z = +0 on both faces.
  for (const ContourPoint& p : face.vertices) out.Vertex(p.x, p.y, 0.0f - depth, 0.0f, 0.0f, -1.0f);
  for (size_t i = 0; i + 2 < face.indices.size(); i += 3) {
    const uint32_t a = face.indices[i];
    const uint32_t b = face.indices[i + 1];
    const uint32_t c = face.indices[i + 2];
    out.Triangle(front + a, front + b, front + c);
    out.Triangle(back + a, back + c, back + b);
  }
}

// Outward normal of the edge a -> b, which has the filled region on its left.
Normal2 EdgeNormal(const ContourPoint& a, const ContourPoint& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  return {dy / length, -dx / length};
}

// The normal at a point between the edges with normals `before` and `after`.
Normal2 Blend(Normal2 before, Normal2 after, Normal2 own) {
  const float x = before.x + after.x;
  const float y = before.y + after.y;
  const float length = std::hypot(x, y);
  if (length < 1e-6f) return own;
  return {x / length, y / length};
}

void AddWalls(const Contour& loop, float depth, MeshWriter& out) {
  const size_t n = loop.size();
  std::vector<Normal2> edge(n);
  for (size_t i = 0; i < n; ++i) edge[i] = EdgeNormal(loop[i], loop[(i + 1) % n]);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const ContourPoint& p = loop[i];
    const ContourPoint& q = loop[j];
    const Normal2 np = p.smooth ? Blend(edge[(i + n - 1) % n], edge[i], edge[i]) : edge[i];
    const Normal2 nq = q.smooth ? Blend(edge[i], edge[j], edge[i]) : edge[i];
    const uint32_t a = out.Vertex(p.x, p.y, 0.0f, np.x, np.y, 0.0f);
    const uint32_t b = out.Vertex(q.x, q.y, 0.0f, nq.x, nq.y, 0.0f);
    const uint32_t c = out.Vertex(q.x, q.y, 0.0f - depth, nq.x, nq.y, 0.0f);
    const uint32_t d = out.Vertex(p.x, p.y, 0.0f - depth, np.x, np.y, 0.0f);
    out.Triangle(a, d, c);
    out.Triangle(a, c, b);
  }
}

float HighestY(const GlyphMesh& mesh) {
  if (mesh.positions.empty()) return 0.0f;
  float top = mesh.positions[1];
  for (size_t i = 4; i < mesh.positions.size(); i += 3) top = std::max(top, mesh.positions[i]);
  return top;
}

}  // namespace

GlyphMesh ExtrudeGlyph(const Contours& boundary, const FaceTriangles& face, float depth,
                       float advance) {
  GlyphMesh mesh;
  mesh.advance = advance;
  const float extrusion = std::max(depth, 0.0f);
  MeshWriter out(mesh);
  AddFaces(face, extrusion, out);
  if (extrusion > 0.0f) {
    for (const Contour& loop : boundary) AddWalls(loop, extrusion, out);
  }
  mesh.ascent = HighestY(mesh);
  return mesh;
}

}  // namespace velmoran
