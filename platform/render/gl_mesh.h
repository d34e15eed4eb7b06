// SPDX-License-Identifier: MIT
// Triangle meshes in GL buffers, and their binding to the shader programs'
// vertex attributes: a mesh drawn again right after itself is not bound again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl_objects.h"
#include "platform/render/mesh_data.h"

namespace velmoran {

struct GlMesh {
  // Binds both buffers and fills them. `floats_per_vertex`: MeshData's
  // layout, or BatchData's with the materials.
  void Upload(const std::vector<float>& vertex_data, const std::vector<uint32_t>& index_data,
              int floats_per_vertex);

  GlBuffer vertices{GL_ARRAY_BUFFER};
  GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
  GLsizei count = 0;
  int floats_per_vertex = MeshData::kFloatsPerVertex;
};

// Which mesh the vertex attributes point into.
class MeshBinding {
 public:
  // Draws the triangles of `mesh`, binding it first unless it is bound.
  void DrawIndexed(const GlMesh& mesh);
  // Points the position attribute alone at `buffer`, three floats a vertex.
  void BindPositions(const GlBuffer& buffer);
  // Whatever was bound may not be any more: a buffer was bound or uploaded.
  void Forget() { bound_ = nullptr; }

 private:
  void Bind(const GlMesh& mesh);
  const GlMesh* bound_ = nullptr;
};

}  // namespace velmoran
