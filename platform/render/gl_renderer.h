// SPDX-License-Identifier: MIT
// Draws a scene tree with OpenGL 2.1 shaders: boxes, spheres, line grids and
// extruded texts, lit per vertex as the fixed-function pipeline lights them
// (global ambient 0.2, one point light, no specular), or as flat object ids
// for picking. Every call needs the renderer's GL context to be current.
//
// A frame costs what it changes. The objects that have not changed for a few
// frames are kept drawn, with their depth, in an off-screen picture; a frame
// copies that picture into the rectangles of the screen that changed since
// the frame the back buffer holds, and draws the other objects there. Draw
// calls are few: all balls of a share in one batch in world space (rebuilt
// when one of them changes), each text in one draw.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/batch_geometry.h"
#include "platform/render/damage.h"
#include "platform/render/facing_sets.h"
#include "platform/render/gl_objects.h"
#include "platform/render/layer_split.h"
#include "platform/render/mesh_data.h"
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

// What a frame drew, which is what must be shown: the whole drawable (then
// `rects` holds just that), or only `rects` (none when nothing changed: then
// nothing was drawn and there is nothing to show).
struct FrameDamage {
  bool whole = true;
  std::vector<PixelRect> rects;
};

class GlRenderer {
 public:
  // Compiles the shaders and uploads the shared box and sphere meshes.
  // REQUIRES: a current OpenGL 2.1 context. Throws std::runtime_error when a
  // shader does not compile.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Brings the bound framebuffer to the picture of `scene` through `view`:
  // colour cleared to `background`, every visible object drawn in tree order
  // with its parents' transforms, depth tested. A hidden object hides its
  // children; boxes and spheres of no size draw nothing.
  // `buffer_age` says what the framebuffer holds: 0 unknown (the whole
  // frame is drawn), n the frame shown n frames ago by this renderer (only
  // what changed since is drawn). Returns what was drawn, which is what must
  // be shown. Throws std::runtime_error when a text's font cannot be loaded;
  // the next frame is then whole.
  // Without framebuffer objects, or while the cached objects change frame
  // after frame (the camera moving, say), the objects are drawn from nothing.
  FrameDamage DrawFrame(SceneObject& scene, const ViewGeometry& view, const Color4& background,
                        int buffer_age = 0);

  // Draws the same objects, each in the flat colour of its id, into the
  // bound framebuffer (colour cleared to id 0), and fills `objects` so that
  // id i stands for objects[i - 1]. Clearing and drawing keep to the scissor
  // box when the caller has enabled one.
  void DrawObjectIds(SceneObject& scene, const ViewGeometry& view,
                     std::vector<SceneObject*>& objects);

  // The glyph geometry of every text drawn so far.
  GlyphCache& Glyphs() { return glyphs_; }
  // How many times a text's geometry has been laid out and uploaded: once
  // per text and string, however often it is drawn.
  int TextMeshesBuilt() const { return text_meshes_built_; }
  // How many times the picture of the static objects has been drawn.
  int StaticLayersDrawn() const { return static_layers_drawn_; }
  // How many times a batch of balls has been built.
  int BallBatchesBuilt() const { return ball_batches_built_; }

 private:
  struct Mesh;
  struct ProgramSlots;
  struct TextMesh;
  struct BallBatch;
  struct DrawItem {
    SceneObject* object;
    Mat4 world;
    PixelRect bounds;  // of the colour pass being drawn
  };
  enum class Pass { kColor, kIds };
  // Which of the listed objects a pass draws.
  enum class Share { kAll, kStatic, kDynamic };
  // What, besides its objects, a frame is drawn with.
  struct FrameContext {
    Mat4 view, projection;
    int width = 0, height = 0;
    Color4 background;
    const PointLight* light = nullptr;
    uint64_t light_stamp = 0;
    Vec3 light_position;
    bool operator==(const FrameContext& o) const;
  };

  // Lists the visible objects with their world transforms and finds the
  // light, then sets the state both passes share.
  void BeginPass(SceneObject& scene, const ViewGeometry& view);
  void Collect(SceneObject& object, const Mat4& parent_world);
  // Finds the screen rectangle of every listed object and records the damage.
  void FindDamage(const ViewGeometry& view, bool everything);
  PixelRect BoundsOf(const DrawItem& item, const ViewGeometry& view);
  // Draws `rects` of the frame: over the cached picture where it can be
  // used. `layer_stale`: the picture no longer shows the static objects as
  // they are.
  void DrawRects(const std::vector<PixelRect>& rects, const ViewGeometry& view,
                 const Color4& background, bool layer_stale);
  // Whether an object of `share` is drawn in `rect`.
  bool ShareWithin(Share share, const PixelRect& rect) const;
  // Clears `rect` and draws every object there.
  void DrawFromNothing(const PixelRect& rect, const ViewGeometry& view, const Color4& background);
  void DrawItems(Pass pass, const ViewGeometry& view, Share share = Share::kAll,
                 const PixelRect* within = nullptr);
  void ClearColorAndDepth(const Color4& background);
  // Sorts the listed objects into the static and dynamic ones; returns
  // whether the static ones differ from the previous frame's. Sets
  // `context_changed` to whether what the frame is drawn with differs.
  bool SortLayers(const ViewGeometry& view, const Color4& background, bool& context_changed);
  // Draws the static objects into the cached picture, which is left bound.
  // `depth_format` is that of the framebuffer the picture is for.
  void DrawStaticLayer(const ViewGeometry& view, const Color4& background, GLenum depth_format);
  // Copies the picture's colour in `rect`, and its depth where a dynamic
  // object is drawn in `rect`, into `draw_framebuffer`; returns false when
  // the driver refused.
  bool CopyStaticLayer(const PixelRect& rect, GLint draw_framebuffer, GLint read_framebuffer);
  void UseProgram(const GlProgram& program, const ProgramSlots& slots, const ViewGeometry& view);
  void SetMaterial(const Material& material);
  void BindMesh(const Mesh& mesh);
  void DrawIndexed(const Mesh& mesh);
  void DrawBox(const Box& box);
  void DrawSphereId(const Sphere& sphere);
  void DrawText(const SpaceText& text);
  void DrawGrid(const LineGrid& grid, const Mat4& modelview);
  // The balls of `share` in one draw, their batch built again when they
  // changed.
  void DrawBalls(Share share, const ViewGeometry& view);
  // Lists the triangles of `batch`'s balls that can face the eye.
  void ChooseFacingTriangles(BallBatch& batch);
  // The laid-out geometry of `text`, built when its string or font changed.
  TextMesh& TextMeshOf(const SpaceText& text);
  bool InShare(size_t item, Share share) const;

  GlyphCache glyphs_;
  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> flat_;
  std::unique_ptr<ProgramSlots> lit_slots_;
  std::unique_ptr<ProgramSlots> flat_slots_;
  std::unique_ptr<Mesh> box_;
  std::unique_ptr<Mesh> sphere_;
  MeshData unit_sphere_;
  std::unique_ptr<FacingSets> sphere_facing_;
  std::unique_ptr<GlBuffer> line_buffer_;
  std::map<const SpaceText*, std::unique_ptr<TextMesh>> text_meshes_;
  std::array<std::unique_ptr<BallBatch>, 3> ball_batches_;  // by Share
  int text_meshes_built_ = 0;
  int ball_batches_built_ = 0;
  // The cached picture of the static objects, made on first use with the
  // depth format of the framebuffer it is copied into (a copy of depth needs
  // the same format on both sides).
  std::unique_ptr<OffscreenTarget> layer_target_;
  // False without framebuffer objects, or once copying the picture failed.
  bool layer_usable_ = false;
  // Whether the picture shows the static objects as they are now.
  bool layer_valid_ = false;
  // Whether the picture went stale in the previous frame.
  bool layer_stale_before_ = false;
  LayerSplit layer_split_;
  FrameContext frame_context_;
  std::vector<LayerEntry> layer_entries_;
  std::vector<bool> dynamic_;  // per listed object, of the frame being drawn
  int static_layers_drawn_ = 0;
  DamageTracker damage_;
  std::vector<DamageEntry> damage_entries_;
  std::vector<LayerEntry> ball_entries_;
  BatchData batch_data_;

  // State of the pass being drawn.
  std::vector<DrawItem> items_;
  const PointLight* light_ = nullptr;
  uint64_t light_stamp_ = 0;
  Vec3 light_position_;
  Vec3 light_eye_;
  Vec3 eye_;  // in world space
  const GlProgram* program_ = nullptr;
  const ProgramSlots* slots_ = nullptr;
  const Mesh* bound_mesh_ = nullptr;
  std::vector<float> line_vertices_;
};

}  // namespace velmoran
