// SPDX-License-Identifier: MIT
#include "platform/render/gl_viewer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/render/gl_context.h"
#include "platform/render/gl_memory.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/heap_tuning.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/pick_target.h"
#include "platform/render/retained_frame.h"
#include "platform/window/frame_presenter.h"
#include "platform/window/rasterizer_threads.h"
#include "platform/window/shown_watch.h"

namespace velmoran {

// Shows a scene in an SDL window through an OpenGL context it owns, and finds the object or world
// point under a window pixel. Painting compares the scene's revision and the window's sizes with
// those last drawn, and draws and presents only when something differs. Picking draws object ids
// off screen in a small region and reads back ids and depths. Both paths first go through
// MakeCurrentUnlessLost, which rebuilds the GL objects after a lost context returns. The SDL
// attributes have to be set before the window and context are created.
void SetGlViewerAttributes() {
  ChooseRasterizerThreads();
  KeepFreedMemoryForReuse();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SetContextKindAttributes();
}

// A null from MakeFramePresenter is an expected answer, not an error: a retained frame with a
// kept-frame sink then takes over.
std::unique_ptr<FramePresenter> MakeViewerPresenter(SDL_Window* window, Presentation presentation) {
  if (presentation == Presentation::kRetained) return MakeRetainedFramePresenter(window, nullptr);
  std::unique_ptr<FramePresenter> presenter = MakeFramePresenter(window);
  if (presenter != nullptr) return presenter;
  return MakeRetainedFramePresenter(window, MakeKeptFrameSink(window));
}

GlViewer::GlViewer(SDL_Window* window, Scene& scene, Camera& camera, const Color4& background,
                   std::function<void()> after_render, Presentation presentation)
    : window_(window),
      scene_(scene),
      camera_(camera),
      background_(background),
      after_render_(std::move(after_render)),
      presentation_(presentation) {
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    throw std::runtime_error(std::string("Could not create the OpenGL context: ") + SDL_GetError());
  }
  try {
    RequireGlFeatures();
    // Frames are shown without waiting for the display. Where the driver
    // will not turn the wait off, it stays as it is.
    SDL_GL_SetSwapInterval(0);
    KeepContextThroughLoss();
    // Read after KeepContextThroughLoss, which creates the counter on the web, and before the GL
    // objects are made, so that a later restoration shows as a difference.
    restorations_ = ContextRestorations();
    MakeGlObjects();
    ThrowIfGlRanOutOfMemory();
    shown_ = MakeShownWatch(window_);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the cleanup is repeated here. The
    // GL objects go before the context, which their destructors need; resetting a pointer not yet
    // filled does nothing.
    shown_.reset();
    ReleaseGlObjects();
    SDL_GL_DeleteContext(context_);
    throw;
  }
  self_ = std::make_shared<GlViewer*>(this);
}

GlViewer::~GlViewer() {
  *self_ = nullptr;
  // Another context may be current by now, and the GL objects below must be deleted in their own.
  MakeCurrent();
  shown_.reset();
  ReleaseGlObjects();
  SDL_GL_DeleteContext(context_);
}

void GlViewer::MakeGlObjects() {
  renderer_ = std::make_unique<GlRenderer>();
  pick_target_ = std::make_unique<PickTarget>();
  presenter_ = MakeViewerPresenter(window_, presentation_);
}

void GlViewer::ReleaseGlObjects() {
  presenter_.reset();
  pick_target_.reset();
  renderer_.reset();
}

void GlViewer::MakeCurrent() const {
  SDL_GL_MakeCurrent(window_, context_);
}

// False means that the context is lost and no GL work should follow. The counts are compared for
// inequality, so several restorations between two calls, say from 1 to 3, cost one rebuild.
bool GlViewer::MakeCurrentUnlessLost() {
  MakeCurrent();
  if (ContextLost()) return false;
  const unsigned restorations = ContextRestorations();
  if (restorations != restorations_) {
    // The context came back empty: what was made in it before is gone.
    restorations_ = restorations;
    ReleaseGlObjects();
    MakeGlObjects();
    Invalidate();
  }
  return true;
}

// Each size is at least 1, so a window reporting zero width or height does not bring zeros into
// the view geometry and the scales computed from it.
std::array<int, 4> GlViewer::Sizes() const {
  int width = 0, height = 0, drawable_width = 0, drawable_height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  GetDrawableSize(window_, &drawable_width, &drawable_height);
  return {std::max(width, 1), std::max(height, 1), std::max(drawable_width, 1),
          std::max(drawable_height, 1)};
}

ViewGeometry GlViewer::GeometryOf(const std::array<int, 4>& sizes) const {
  return MakeViewGeometry(camera_, sizes[0], sizes[1], sizes[2], sizes[3]);
}

ViewGeometry GlViewer::Geometry() const {
  return GeometryOf(Sizes());
}

// Returns whether a frame was drawn, which is also true when its damage was empty and nothing was
// presented.
bool GlViewer::Paint() {
  // Nothing to be seen; the frame after is drawn whole, since the window
  // system may have dropped what the window showed.
  // So is a lost context, which draws nothing.
  if (!shown_->Shown() || !MakeCurrentUnlessLost()) {
    whole_frame_ = true;
    return false;
  }
  const std::array<int, 4> sizes = Sizes();
  const uint64_t revision = scene_.TreeRevision();
  if (!stale_ && revision == drawn_revision_ && sizes == drawn_sizes_) return false;
  // Recorded before drawing: a frame that fails is not retried until
  // something changes, so one fault is reported once, not at every pump.
  stale_ = false;
  drawn_revision_ = revision;
  drawn_sizes_ = sizes;
  const ViewGeometry view = GeometryOf(sizes);
  // Until this frame is shown, what the window holds is unknown.
  const bool whole_frame = whole_frame_;
  // An exception further down leaves this set, so the next frame drawn passes buffer age 0 and is
  // drawn whole.
  whole_frame_ = true;
  presenter_->BeginFrame(view.drawable_width, view.drawable_height);
  const int buffer_age = whole_frame ? 0 : presenter_->BufferAge();
  const FrameDamage damage = renderer_->DrawFrame(scene_, view, background_, buffer_age);
  if (after_render_) {
    // The handler may destroy this viewer; then there is nothing to show.
    const std::shared_ptr<GlViewer*> self = self_;
    // The local copy keeps the shared cell alive if the handler destroys the viewer; the
    // destructor nulls the cell, and no member may be touched after that.
    after_render_();
    if (*self == nullptr) return true;
  }
  if (damage.whole || !damage.rects.empty()) {
    shown_->BeforePresent();
    presenter_->Present(damage.whole, damage.rects);
  }
  OffscreenTarget::Unbind();
  // Checked before the flag is cleared, so a frame that ran out of memory does not count as shown.
  ThrowIfGlRanOutOfMemory();
  whole_frame_ = false;
  return true;
}

// The handler holds the shared cell rather than the viewer, so calling it after the viewer's
// destruction does nothing.
std::function<void()> GlViewer::PaintHandler() {
  std::shared_ptr<GlViewer*> self = self_;
  return [self] {
    if (*self != nullptr) (*self)->Paint();
  };
}

// The region is half-open, in drawable pixels with y downwards, and is clipped to the drawable.
// With height 600, rows 10 to 13 start at GL row 587. `samples` stays empty when nothing is left
// or the context is lost; `objects` is then untouched.
void GlViewer::SampleRegion(const ViewGeometry& view, int x0, int y0, int x1, int y1,
                            std::vector<PixelSample>& samples, std::vector<SceneObject*>& objects) {
  samples.clear();
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, view.drawable_width);
  y1 = std::min(y1, view.drawable_height);
  if (x0 >= x1 || y0 >= y1) return;
  const int w = x1 - x0, h = y1 - y0;
  // GL counts rows from the bottom.
  const int gl_y = view.drawable_height - y1;
  // A lost context draws nothing to pick from.
  if (!MakeCurrentUnlessLost()) return;
  pick_target_->Bind(view.drawable_width, view.drawable_height);
  // The window's framebuffer is drawn to again however this ends.
  struct Restore {
    ~Restore() {
      glDisable(GL_SCISSOR_TEST);
      OffscreenTarget::Unbind();
    }
  } restore;
  glEnable(GL_SCISSOR_TEST);
  // DrawObjectIds clears and draws within this box only, so a pick does not fill the whole target.
  glScissor(x0, gl_y, w, h);
  renderer_->DrawObjectIds(scene_, view, objects);
  std::vector<uint8_t> rgba;
  std::vector<float> depth;
  pick_target_->Read(x0, gl_y, w, h, rgba, depth);
  ThrowIfGlRanOutOfMemory();
  for (size_t i = 0; i < depth.size(); ++i) samples.push_back({ObjectIdOf(&rgba[i * 4]), depth[i]});
}

SceneObject* GlViewer::GetPickedObject(int x, int y) {
  const ViewGeometry view = Geometry();
  // The logical pixels x - 1 .. x + 1 cover these drawable pixels.
  const double sx = static_cast<double>(view.drawable_width) / view.width;
  const double sy = static_cast<double>(view.drawable_height) / view.height;
  std::vector<PixelSample> samples;
  std::vector<SceneObject*> objects;
  // Rounding outwards keeps partly covered pixels: at scale 1.5, x = 10 gives 13 to 18. At x = 0
  // the start is negative, which SampleRegion clips.
  SampleRegion(view, static_cast<int>(std::floor((x - 1) * sx)),
               static_cast<int>(std::floor((y - 1) * sy)),
               static_cast<int>(std::ceil((x + 2) * sx)), static_cast<int>(std::ceil((y + 2) * sy)),
               samples, objects);
  SceneObject* nearest = nullptr;
  float nearest_depth = std::numeric_limits<float>::infinity();
  for (const PixelSample& s : samples) {
    // Id 0 is background, and ids start at 1, hence the index s.id - 1. At equal depth the first
    // sample wins.
    if (s.id == 0 || s.id > objects.size() || s.depth >= nearest_depth) continue;
    nearest = objects[s.id - 1];
    nearest_depth = s.depth;
  }
  return nearest;
}

Vec3 GlViewer::PixelRayToWorld(int x, int y) {
  const ViewGeometry view = Geometry();
  const PixelPoint centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
  // The pixel's centre is scaled, not its corner: at scale 2, x = 10 samples drawable column 21.
  const int px = static_cast<int>(std::floor(centre.x * static_cast<float>(view.drawable_width) /
                                             static_cast<float>(view.width)));
  const int py = static_cast<int>(std::floor(centre.y * static_cast<float>(view.drawable_height) /
                                             static_cast<float>(view.height)));
  std::vector<PixelSample> samples;
  std::vector<SceneObject*> objects;
  SampleRegion(view, px, py, px + 1, py + 1, samples, objects);
  // Without a sample, depth 1, the far end of the depth range, stands in.
  const float depth = samples.empty() ? 1.0f : samples.front().depth;
  return PixelToWorld(view, centre, depth);
}

}  // namespace velmoran
