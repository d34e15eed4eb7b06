// SPDX-License-Identifier: MIT
// Draws a scene tree with OpenGL 2.1 shaders, lit per vertex, or as flat
// object ids for picking; ties together the draw list, the damage, the
// picture of the static objects and the painting of each kind of object.
// Every call needs the renderer's GL context to be current.
//
// A frame costs what it changes. The objects that have not changed for a few
// frames are kept drawn, with their depth, in an off-screen picture; a frame
// copies that picture into the rectangles of the screen that changed since
// the frame the back buffer holds, and draws the other objects there. Draw
// calls are few: all balls of a share in one batch in world space (rebuilt
// when one of them changes), each text in one draw.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
#include "platform/render/layer_split.h"
#include "platform/render/object_painter.h"
#include "platform/render/static_layer.h"
#include "platform/render/view_geometry.h"
#include "platform/text/glyph_cache.h"

namespace velmoran {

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
  GlyphCache& Glyphs() { return painter_.Texts().Glyphs(); }
  // How many times a text's geometry has been laid out and uploaded: once
  // per text and string, however often it is drawn.
  int TextMeshesBuilt() const { return painter_.Texts().Built(); }
  // How many times the picture of the static objects has been drawn.
  int StaticLayersDrawn() const { return layer_.Drawn(); }

 private:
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

  // Lists the visible objects and sets the state both passes share.
  void BeginPass(SceneObject& scene, const ViewGeometry& view);
  // Finds the screen rectangle of every listed object and records the damage.
  void FindDamage(const ViewGeometry& view, bool everything);
  // Sorts the listed objects into the static and dynamic ones; returns
  // whether the static ones differ from the previous frame's. Sets
  // `context_changed` to whether what the frame is drawn with differs.
  bool SortLayers(const ViewGeometry& view, const Color4& background, bool& context_changed);
  // Draws `rects` of the frame: over the cached picture where it can be
  // used. `layer_stale`: the picture no longer shows the static objects as
  // they are.
  void DrawRects(const std::vector<PixelRect>& rects, const ViewGeometry& view,
                 const Color4& background, bool layer_stale);
  // Clears `rect` and draws every object there.
  void DrawFromNothing(const PixelRect& rect, const ViewGeometry& view, const Color4& background);

  ObjectPainter painter_;
  DrawList list_;
  StaticLayer layer_;
  LayerSplit layer_split_;
  FrameContext frame_context_;
  std::vector<LayerEntry> layer_entries_;
  DamageTracker damage_;
  std::vector<DamageEntry> damage_entries_;
};

}  // namespace velmoran
