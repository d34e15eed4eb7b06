// Draws a scene tree with OpenGL 2.1 shaders: boxes, spheres, line grids and
// extruded texts, lit per vertex as the fixed-function pipeline lights them
// (global ambient 0.2, one point light, no specular), or as flat object ids
// for picking. Every call needs the renderer's GL context to be current.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/facing_sets.h"
#include "platform/render/gl_objects.h"
#include "platform/render/view_geometry.h"
#include "platform/scene/box.h"
#include "platform/scene/line_grid.h"
#include "platform/scene/point_light.h"
#include "platform/scene/space_text.h"
#include "platform/scene/sphere.h"
#include "platform/text/glyph_cache.h"

namespace velmoran {

// The object id drawn for the pixel with colour `rgba` (0: none); object ids
// count from 1 into the list DrawObjectIds fills.
uint32_t ObjectIdOf(const uint8_t rgba[4]);

class GlRenderer {
 public:
  // Compiles the shaders and uploads the shared box and sphere meshes.
  // REQUIRES: a current OpenGL 2.1 context. Throws std::runtime_error when a
  // shader does not compile.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws `scene` through `view` into the bound framebuffer over the whole
  // drawable: clears colour to `background` and depth, then draws every
  // visible object in tree order with its parents' transforms. A hidden
  // object hides its children; boxes and spheres of no size draw nothing.
  // Throws std::runtime_error when a text's font cannot be loaded.
  void DrawFrame(SceneObject& scene, const ViewGeometry& view, const Color4& background);

  // Draws the same objects, each in the flat colour of its id, into the
  // bound framebuffer (colour cleared to id 0), and fills `objects` so that
  // id i stands for objects[i - 1]. Clearing and drawing keep to the scissor
  // box when the caller has enabled one.
  void DrawObjectIds(SceneObject& scene, const ViewGeometry& view,
                     std::vector<SceneObject*>& objects);

  // The glyph geometry of every text drawn so far.
  GlyphCache& Glyphs() { return glyphs_; }
  // How many glyph sets have been uploaded: each once, however often the
  // texts that use it change.
  int GlyphSetsUploaded() const { return static_cast<int>(glyph_uploads_.size()); }

 private:
  struct Mesh;
  struct ProgramSlots;
  struct DrawItem {
    SceneObject* object;
    Mat4 world;
  };
  enum class Pass { kColor, kIds };

  // Lists the visible objects with their world transforms and finds the
  // light, then sets the state both passes share.
  void BeginPass(SceneObject& scene, const ViewGeometry& view);
  void Collect(SceneObject& object, const Mat4& parent_world);
  void DrawItems(Pass pass, const ViewGeometry& view);
  void UseProgram(const GlProgram& program, const ProgramSlots& slots, const ViewGeometry& view);
  void SetMaterial(const Material& material);
  void BindMesh(const Mesh& mesh);
  void DrawRange(const IndexRange& range);
  void DrawBox(const Box& box);
  void DrawSphere(const Sphere& sphere, const Mat4& world);
  void DrawText(const SpaceText& text);
  void DrawGrid(const LineGrid& grid, const Mat4& modelview);
  // The uploaded glyphs of `set`, uploaded on first use.
  const Mesh& GlyphMeshOf(const GlyphSet& set);

  GlyphCache glyphs_;
  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> flat_;
  std::unique_ptr<ProgramSlots> lit_slots_;
  std::unique_ptr<ProgramSlots> flat_slots_;
  std::unique_ptr<Mesh> box_;
  std::unique_ptr<Mesh> sphere_;
  std::unique_ptr<FacingSets> sphere_facing_;
  std::unique_ptr<GlBuffer> line_buffer_;
  std::map<const GlyphSet*, std::unique_ptr<Mesh>> glyph_uploads_;

  // State of the pass being drawn.
  std::vector<DrawItem> items_;
  const PointLight* light_ = nullptr;
  Vec3 light_position_;
  Vec3 light_eye_;
  Vec3 eye_;
  const GlProgram* program_ = nullptr;
  const ProgramSlots* slots_ = nullptr;
  const Mesh* bound_mesh_ = nullptr;
  std::vector<float> line_vertices_;
};

}  // namespace velmoran
