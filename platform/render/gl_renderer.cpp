// SPDX-License-Identifier: MIT
#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/object_bounds.h"

namespace velmoran {

namespace {

// Frames an object is drawn over the cached picture after it changed, before
// it joins the picture: what moves every frame never costs a new picture, and
// what changed once rejoins it soon.
constexpr int kDynamicFrames = 4;

void Scissor(const PixelRect& r) {
  glScissor(r.x0, r.y0, r.Width(), r.Height());
}

void ClearColorAndDepth(const Color4& background) {
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Leaves the scissor test off however a frame ends.
struct ScissorGuard {
  ScissorGuard() { glEnable(GL_SCISSOR_TEST); }
  ~ScissorGuard() { glDisable(GL_SCISSOR_TEST); }
  ScissorGuard(const ScissorGuard&) = delete;
  ScissorGuard& operator=(const ScissorGuard&) = delete;
};

}  // namespace

bool GlRenderer::FrameContext::operator==(const FrameContext& o) const {
  return view.m == o.view.m && projection.m == o.projection.m && width == o.width &&
         height == o.height && background.r == o.background.r && background.g == o.background.g &&
         background.b == o.background.b && background.a == o.background.a && light == o.light &&
         light_stamp == o.light_stamp && light_position == o.light_position;
}

GlRenderer::GlRenderer() : layer_split_(kDynamicFrames) {}

void GlRenderer::BeginPass(SceneObject& scene, const ViewGeometry& view) {
  list_.Build(scene, view.view);
  painter_.Begin(view);
}

FrameDamage GlRenderer::DrawFrame(SceneObject& scene, const ViewGeometry& view,
                                  const Color4& background, int buffer_age) {
  BeginPass(scene, view);
  bool context_changed = false;
  const bool static_changed = SortLayers(view, background, context_changed);
  FrameDamage damage;
  try {
    FindDamage(view, context_changed);
    damage.whole = !damage_.Repair(buffer_age, damage.rects);
    if (damage.whole) damage.rects.assign(1, {0, 0, view.drawable_width, view.drawable_height});
    DrawRects(damage.rects, view, background, static_changed || context_changed);
  } catch (...) {
    // What the framebuffer holds is unknown now.
    damage_.Forget();
    throw;
  }
  return damage;
}

void GlRenderer::FindDamage(const ViewGeometry& view, bool everything) {
  damage_entries_.clear();
  for (DrawItem& item : list_.items) {
    item.bounds = ScreenBoundsOf(item, view, painter_.Texts());
    damage_entries_.push_back({item.object, item.object->ChangeStamp(), item.world, item.bounds});
  }
  damage_.Record(damage_entries_, everything);
}

bool GlRenderer::SortLayers(const ViewGeometry& view, const Color4& background,
                            bool& context_changed) {
  layer_entries_.clear();
  for (const DrawItem& item : list_.items) {
    layer_entries_.push_back({item.object, item.object->ChangeStamp(), item.world});
  }
  const bool changed = layer_split_.Sort(layer_entries_, list_.dynamic);
  const FrameContext context{
      view.view,  view.projection, view.drawable_width, view.drawable_height,
      background, list_.light,     list_.light_stamp,   list_.light_position};
  context_changed = !(context == frame_context_);
  if (context_changed) frame_context_ = context;
  return changed;
}

void GlRenderer::DrawRects(const std::vector<PixelRect>& rects, const ViewGeometry& view,
                           const Color4& background, bool layer_stale) {
  const bool changing = layer_.NoteChange(layer_stale);
  if (rects.empty()) return;
  const ScissorGuard scissor;
  const bool any_static =
      std::find(list_.dynamic.begin(), list_.dynamic.end(), false) != list_.dynamic.end();
  if (!layer_.Usable() || !any_static || changing) {
    for (const PixelRect& r : rects) DrawFromNothing(r, view, background);
    return;
  }
  glDisable(GL_SCISSOR_TEST);
  layer_.Refresh(view.drawable_width, view.drawable_height, [&] {
    ClearColorAndDepth(background);
    painter_.Draw(Pass::kColor, list_, view, Share::kStatic);
  });
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& r : rects) {
    Scissor(r);
    // Where no static object lies, the picture holds only the cleared
    // background: a clear gives the same pixels and depth, without a copy.
    // Depth matters only where an object is drawn over the picture.
    if (!list_.ShareWithin(Share::kStatic, r)) {
      ClearColorAndDepth(background);
    } else if (!layer_.CopyInto(r, list_.ShareWithin(Share::kDynamic, r))) {
      // This driver cannot copy depth between the two: draw everything, now
      // and from now on.
      for (const PixelRect& all : rects) DrawFromNothing(all, view, background);
      return;
    }
    painter_.Draw(Pass::kColor, list_, view, Share::kDynamic, &r);
  }
}

void GlRenderer::DrawFromNothing(const PixelRect& rect, const ViewGeometry& view,
                                 const Color4& background) {
  Scissor(rect);
  ClearColorAndDepth(background);
  painter_.Draw(Pass::kColor, list_, view, Share::kAll, &rect);
}

void GlRenderer::DrawObjectIds(SceneObject& scene, const ViewGeometry& view,
                               std::vector<SceneObject*>& objects) {
  BeginPass(scene, view);
  ClearColorAndDepth({0.0f, 0.0f, 0.0f, 0.0f});
  painter_.Draw(Pass::kIds, list_, view, Share::kAll);
  objects.clear();
  for (const DrawItem& item : list_.items) objects.push_back(item.object);
}

}  // namespace velmoran
