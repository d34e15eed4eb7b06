// SPDX-License-Identifier: MIT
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
#include "platform/render/layer_split.h"
#include "platform/render/offscreen_target.h"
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
  // The objects that have not changed for a few frames are kept drawn, with
  // their depth, in an off-screen picture that is copied into the frame
  // before the others are drawn over it; the picture is drawn again when
  // one of them changes, the set changes, or the view, the light, the
  // background or the drawable's size does. While that happens frame after
  // frame (the camera moving, say) frames are drawn whole, and the picture
  // waits until things settle. Where the driver has no
  // framebuffer objects every frame draws everything.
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
  // How many times the picture of the static objects has been drawn.
  int StaticLayersDrawn() const { return static_layers_drawn_; }

 private:
  struct Mesh;
  struct ProgramSlots;
  struct DrawItem {
    SceneObject* object;
    Mat4 world;
  };
  enum class Pass { kColor, kIds };
  // Which of the listed objects a pass draws.
  enum class Share { kAll, kStatic, kDynamic };
  // What, besides its objects, the cached picture was drawn with.
  struct LayerContext {
    Mat4 view, projection;
    int width = 0, height = 0;
    Color4 background;
    const PointLight* light = nullptr;
    uint64_t light_stamp = 0;
    Vec3 light_position;
    bool operator==(const LayerContext& o) const;
  };

  // Lists the visible objects with their world transforms and finds the
  // light, then sets the state both passes share.
  void BeginPass(SceneObject& scene, const ViewGeometry& view);
  void Collect(SceneObject& object, const Mat4& parent_world);
  void DrawItems(Pass pass, const ViewGeometry& view, Share share = Share::kAll);
  void ClearColorAndDepth(const Color4& background);
  // Sorts the listed objects into the static and dynamic ones; returns
  // whether the static ones, or what they are drawn with, differ from the
  // previous frame's.
  bool SortLayers(const ViewGeometry& view, const Color4& background);
  // Draws the static objects into the cached picture, which is left bound.
  // `depth_format` is that of the framebuffer the picture is for.
  void DrawStaticLayer(const ViewGeometry& view, const Color4& background, GLenum depth_format);
  // Copies the picture's colour and depth into `draw_framebuffer`; returns
  // false when the driver refused.
  bool CopyStaticLayer(const ViewGeometry& view, GLint draw_framebuffer, GLint read_framebuffer);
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
  // The cached picture of the static objects, made on first use with the
  // depth format of the framebuffer it is copied into (a copy of depth needs
  // the same format on both sides).
  std::unique_ptr<OffscreenTarget> layer_target_;
  // False without framebuffer objects, or once copying the picture failed.
  bool layer_usable_ = false;
  // Whether the picture shows the static objects as they are now.
  bool layer_valid_ = false;
  // Whether the static objects changed in the previous frame.
  bool layer_changed_before_ = false;
  LayerSplit layer_split_;
  LayerContext layer_context_;
  std::vector<LayerEntry> layer_entries_;
  std::vector<bool> dynamic_;  // per listed object, of the frame being drawn
  int static_layers_drawn_ = 0;

  // State of the pass being drawn.
  std::vector<DrawItem> items_;
  const PointLight* light_ = nullptr;
  uint64_t light_stamp_ = 0;
  Vec3 light_position_;
  Vec3 light_eye_;
  Vec3 eye_;
  const GlProgram* program_ = nullptr;
  const ProgramSlots* slots_ = nullptr;
  const Mesh* bound_mesh_ = nullptr;
  std::vector<float> line_vertices_;
};

}  // namespace velmoran
