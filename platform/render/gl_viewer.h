// SPDX-License-Identifier: MIT
// The 3D view on an SDL window: it owns the window's OpenGL context and the
// renderer, draws the scene through its camera whenever the scene has changed,
// and answers picks and world points from the scene as drawn.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/view_geometry.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/viewer.h"

namespace velmoran {

class FramePresenter;
class GlRenderer;
class PickTarget;
class ShownWatch;

// Sets the SDL attributes of the context a GlViewer asks for: double-buffered
// RGB 8-8-8 with a 24-bit depth buffer, and the platform's kind of context
// (gl_context.h); and, unless the user has chosen one, the thread count of
// Mesa's software rasterizer, which it reads when it starts; and a heap that
// keeps what the driver frees for its next frame. Call it before
// creating the window (with SDL_WINDOW_OPENGL) that will carry the viewer:
// on X11 the window's visual is chosen when the window is created.
void SetGlViewerAttributes();

// How a viewer shows its frames: the window system's own way where it keeps
// the back buffer or says how old it is, else from a frame kept off screen
// (retained_frame.h), handed to the window system's sink for it where it
// has one. kRetained always keeps the frame off screen and shows it through
// the back buffer, the way every system offers.
enum class Presentation { kWindowSystem, kRetained };

// The presenter a viewer on `window` shows its frames with, made in the
// window's current OpenGL context.
std::unique_ptr<FramePresenter> MakeViewerPresenter(SDL_Window* window, Presentation presentation);

class GlViewer : public Viewer {
 public:
  // Creates an OpenGL context on `window` (made with SDL_WINDOW_OPENGL),
  // sets the swap interval to 0 where the driver allows it and prepares the
  // renderer. `scene`, `camera` (an object of `scene`) and `window` must
  // outlive the viewer. `after_render` runs after each frame, before it is
  // shown, with the framebuffer it was drawn into bound; it may be empty.
  // Throws std::runtime_error when the context cannot be created or lacks
  // OpenGL 2.1 with framebuffer objects, std::bad_alloc when the driver runs
  // out of memory for the GL objects; nothing is left behind then.
  GlViewer(SDL_Window* window, Scene& scene, Camera& camera, const Color4& background,
           std::function<void()> after_render,
           Presentation presentation = Presentation::kWindowSystem);
  // Releases the renderer's GL objects and deletes the context.
  ~GlViewer() override;
  GlViewer(const GlViewer&) = delete;
  GlViewer& operator=(const GlViewer&) = delete;

  // Draws a frame and shows it when the scene's revision, the window's size
  // or an Invalidate() call says that the picture on screen is stale; does
  // nothing otherwise, nothing while the window system does not show the
  // window (minimized, hidden, or on Wayland left without frames), and
  // nothing while the context is lost (a browser may take it away; once it
  // is back, the GL objects are made again and the frame is drawn whole).
  // Returns whether a frame was drawn. Only what changed since the frame the
  // frame holds is drawn, and only that is shown where the window system
  // can show part of a frame. The projection follows the window's
  // size in logical pixels, the viewport its drawable.
  // Throws what drawing throws (std::runtime_error for a text whose font
  // cannot be loaded, std::bad_alloc when the driver runs out of memory);
  // that frame is not tried again until something changes. When
  // `after_render` destroys the viewer, nothing is shown.
  bool Paint();
  // Makes the next Paint() draw and show the whole frame even if the scene
  // has not changed (after the window was exposed, say).
  void Invalidate() {
    stale_ = true;
    whole_frame_ = true;
  }
  // A paint handler for the application's pump: it calls Paint() while this
  // viewer lives and does nothing once the viewer has been destroyed.
  std::function<void()> PaintHandler();

  // The nearest object drawn within the 3 x 3 logical pixels around (x, y)
  // (from the view's top-left corner), or nullptr (always while the context
  // is lost). Hidden objects are not
  // drawn; the light and the camera are never picked. The object ids are
  // drawn off screen: the displayed frame stays as it is. Throws
  // std::bad_alloc when the driver runs out of memory (as PixelRayToWorld).
  SceneObject* GetPickedObject(int x, int y) override;
  // The world point of the surface drawn at logical pixel (x, y): the depth
  // there is drawn off screen from the scene as it stands (the last frame's,
  // unless something changed since, and then the same scene a pick sees) and
  // taken back through the camera. Where nothing is drawn the point lies on
  // the far plane.
  Vec3 PixelRayToWorld(int x, int y) override;

  // The sizes and the camera matrices of the view as they are now.
  ViewGeometry Geometry() const;

 private:
  // The window's logical and drawable sizes, each at least 1: width,
  // height, drawable width, drawable height.
  std::array<int, 4> Sizes() const;
  ViewGeometry GeometryOf(const std::array<int, 4>& sizes) const;

  struct PixelSample {
    uint32_t id;  // 0: nothing drawn
    float depth;
  };
  void MakeCurrent() const;
  // The renderer, the pick target and the presenter, made in the current
  // context, and released (REQUIRES: the context is current).
  void MakeGlObjects();
  void ReleaseGlObjects();
  // Makes the context current; false while it is lost. After it has come
  // back, makes the GL objects again and the next frame whole.
  bool MakeCurrentUnlessLost();
  // Draws object ids and depth of the scene off screen within the drawable's
  // pixels [x0, x1) x [y0, y1) (rows from the top, clipped to the drawable)
  // and reads them back, with the objects that the ids stand for.
  void SampleRegion(const ViewGeometry& view, int x0, int y0, int x1, int y1,
                    std::vector<PixelSample>& samples, std::vector<SceneObject*>& objects);

  SDL_Window* window_;
  Scene& scene_;
  Camera& camera_;
  Color4 background_;
  std::function<void()> after_render_;
  // Who keeps the frame between presents: the window system where it can.
  Presentation presentation_;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<PickTarget> pick_target_;
  std::unique_ptr<FramePresenter> presenter_;
  // Whether the window system shows the window: no frames otherwise.
  std::unique_ptr<ShownWatch> shown_;
  unsigned restorations_ = 0;  // of the context, when the GL objects were made
  bool stale_ = true;
  // The next frame is drawn whole: what the window shows is not known.
  bool whole_frame_ = true;
  uint64_t drawn_revision_ = 0;
  std::array<int, 4> drawn_sizes_{};  // logical and drawable, of the last frame
  // Shared with the paint handlers; cleared when the viewer goes.
  std::shared_ptr<GlViewer*> self_;
};

}  // namespace velmoran
