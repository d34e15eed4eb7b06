// SPDX-License-Identifier: MIT
#include "platform/render/mesh_data.h"

#include <cmath>

namespace velmoran {

// Vertices are one flat float array with six floats each, and the builders append to it and refer
// to vertices by number. UnitBox gives each face four vertices of its own, so that edges keep
// separate normals. UnitSphere shares vertices between neighbouring triangles and uses the
// position as the normal, which holds because the radius is 1.
Vec3 MeshData::Position(uint32_t index) const {
  const float* v = &vertices[static_cast<size_t>(index) * kFloatsPerVertex];
  return {v[0], v[1], v[2]};
}

void MeshData::AddVertex(const Vec3& position, const Vec3& normal) {
  vertices.insert(vertices.end(),
                  {position.x, position.y, position.z, normal.x, normal.y, normal.z});
}

namespace {

struct BoxFace {
  Vec3 normal;
  Vec3 u;  // first edge direction of the face
  Vec3 v;  // second edge direction, so that u x v = normal
};

constexpr BoxFace kBoxFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

}  // namespace

MeshData UnitBox() {
  MeshData mesh;
  for (const BoxFace& f : kBoxFaces) {
    // Taken before the face's corners are added: the second face finds 24 floats and starts at
    // vertex 4.
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size() / MeshData::kFloatsPerVertex);
    const Vec3 centre = f.normal * 0.5f;
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Corner 0 of the +X face is (0.5, 0, 0) - 0.5u - 0.5v = (0.5, -0.5, 0.5). The corners run
    // counter-clockwise because u x v is the outward normal.
    for (const auto& c : corners) mesh.AddVertex(centre + f.u * c[0] + f.v * c[1], f.normal);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

MeshData UnitSphere(int slices, int stacks) {
  MeshData mesh;
  const double pi = std::acos(-1.0);
  // Rings from the south pole (stack 0) to the north pole, each with a
  // duplicate vertex closing the seam.
  for (int stack = 0; stack <= stacks; ++stack) {
    const double latitude = -pi / 2 + pi * stack / stacks;
    // The poles and the seam exactly, so that shared points are equal.
    const bool pole = stack == 0 || stack == stacks;
    for (int slice = 0; slice <= slices; ++slice) {
      // The modulo brings the last slice back to longitude 0, as the sine of a rounded 2 pi is not
      // exactly 0.
      const double longitude = 2 * pi * (slice % slices) / slices;
      const double ring = pole ? 0.0 : std::cos(latitude);
      const Vec3 p{static_cast<float>(ring * std::sin(longitude)),
                   pole ? (stack == 0 ? -1.0f : 1.0f) : static_cast<float>(std::sin(latitude)),
                   static_cast<float>(ring * std::cos(longitude))};
      mesh.AddVertex(p, p);
    }
  }
  const auto at = [slices](int stack, int slice) {
    // A ring holds slices + 1 vertices: with 8 slices, stack 2, slice 3 is 2 * 9 + 3 = 21.
    return static_cast<uint32_t>(stack * (slices + 1) + slice);
  };
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      const uint32_t a = at(stack, slice), b = at(stack, slice + 1);
      const uint32_t c = at(stack + 1, slice + 1), d = at(stack + 1, slice);
      // At the south pole a and b coincide, at the north pole c and d do, so each end row keeps
      // one triangle per slice.
      if (stack != 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
      if (stack != stacks - 1) mesh.indices.insert(mesh.indices.end(), {a, c, d});
    }
  }
  return mesh;
}

}  // namespace velmoran
