// SPDX-License-Identifier: MIT
// Draws the objects of a draw list, each kind its own way: boxes and spheres
// from shared unit meshes scaled per draw, texts from their laid-out meshes,
// grids as lines, and the balls of a share in one batch; lit, or for picking
// in the flat colour of each object's id.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/ball_batches.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/shader_programs.h"
#include "platform/render/text_meshes.h"
#include "platform/render/view_geometry.h"
#include "platform/scene/box.h"
#include "platform/scene/line_grid.h"
#include "platform/scene/space_text.h"
#include "platform/scene/sphere.h"

namespace velmoran {

// The object id drawn for the pixel with colour `rgba` (0: none); object ids
// count from 1 into the draw list.
uint32_t ObjectIdOf(const uint8_t rgba[4]);

// What a pass draws the objects as.
enum class Pass { kColor, kIds };

class ObjectPainter {
 public:
  // Compiles the shaders and uploads the shared box and sphere meshes.
  // REQUIRES: a current GL context. Throws std::runtime_error when a shader
  // does not compile.
  ObjectPainter();

  // Sets the GL state every pass draws with, for a drawable of `view`'s size;
  // no program is in use and no mesh bound after it.
  void Begin(const ViewGeometry& view);
  // Draws the objects of `list` in `share`, only those that reach `within`
  // when it is given. Throws std::runtime_error when a text's font cannot be
  // loaded.
  void Draw(Pass pass, const DrawList& list, const ViewGeometry& view, Share share,
            const PixelRect* within = nullptr);

  TextMeshes& Texts() { return texts_; }
  const TextMeshes& Texts() const { return texts_; }

 private:
  void UseProgram(const GlProgram& program, const ProgramSlots& slots, const DrawList& list,
                  const ViewGeometry& view);
  void SetMaterial(const Material& material);
  void DrawBox(const Box& box);
  void DrawSphereId(const Sphere& sphere);
  void DrawText(const SpaceText& text);
  void DrawGrid(const LineGrid& grid, const Mat4& modelview);
  // The balls of `share` in one draw.
  void DrawBalls(Share share, const DrawList& list, const ViewGeometry& view);

  ShaderPrograms programs_;
  MeshBinding binding_;
  GlMesh box_;
  GlMesh sphere_;
  MeshData unit_sphere_;
  BallBatches balls_;
  TextMeshes texts_;
  GlBuffer line_buffer_{GL_ARRAY_BUFFER};
  std::vector<float> line_vertices_;
  std::vector<LayerEntry> ball_entries_;
  // The program in use in the pass being drawn.
  const GlProgram* program_ = nullptr;
  const ProgramSlots* slots_ = nullptr;
};

}  // namespace velmoran
