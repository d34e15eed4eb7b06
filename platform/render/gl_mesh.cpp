// SPDX-License-Identifier: MIT
#include "platform/render/gl_mesh.h"

#include "platform/render/batch_geometry.h"
#include "platform/render/shader_programs.h"

namespace velmoran {

namespace {

// GL takes offsets into the bound buffer as pointers.
const void* ByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void GlMesh::Upload(const std::vector<float>& vertex_data, const std::vector<uint32_t>& index_data,
                    int floats) {
  // Both uploads leave their buffers bound to the GL targets while a MeshBinding still remembers
  // the mesh it bound before, so Forget() must follow before that binding draws again.
  vertices.Upload(vertex_data, GL_STATIC_DRAW);
  indices.Upload(index_data, GL_STATIC_DRAW);
  count = static_cast<GLsizei>(index_data.size());
  floats_per_vertex = floats;
}

void MeshBinding::Bind(const GlMesh& mesh) {
  // Only the address is compared, so new contents or another layout in the same mesh go unnoticed
  // until Forget() is called.
  if (bound_ == &mesh) return;
  bound_ = &mesh;
  mesh.vertices.Bind();
  mesh.indices.Bind();
  const auto stride = static_cast<GLsizei>(mesh.floats_per_vertex * sizeof(float));
  // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call,
  // so the vertices are bound first. Offsets are in bytes: with 4-byte floats the normal starts at
  // 12, the ambient at 24 and the diffuse at 36.
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
  glEnableVertexAttribArray(kNormal);
  if (mesh.floats_per_vertex == BatchData::kFloatsPerVertex) {
    glVertexAttribPointer(kAmbient, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(6 * sizeof(float)));
    glVertexAttribPointer(kDiffuse, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(9 * sizeof(float)));
    glEnableVertexAttribArray(kAmbient);
    glEnableVertexAttribArray(kDiffuse);
  } else {
    // With its array disabled, an attribute takes one constant value for the whole draw, so the
    // material comes from the current attribute value and not from the buffer.
    glDisableVertexAttribArray(kAmbient);
    glDisableVertexAttribArray(kDiffuse);
  }
}

void MeshBinding::DrawIndexed(const GlMesh& mesh) {
  if (mesh.count == 0) return;
  Bind(mesh);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, ByteOffset(0));
}

void MeshBinding::BindPositions(const GlBuffer& buffer) {
  // The pointers are about to leave the mesh, so even the mesh drawn last must be bound in full by
  // the next DrawIndexed.
  bound_ = nullptr;
  buffer.Bind();
  glDisableVertexAttribArray(kNormal);
  glDisableVertexAttribArray(kAmbient);
  glDisableVertexAttribArray(kDiffuse);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), ByteOffset(0));
}

}  // namespace velmoran
