// SPDX-License-Identifier: MIT
// Test support: a game played through the main form's scene on a viewer,
// step by step (bounce, move, removal, score, growth, camera, restart
// text, a whole redraw), and the frame a fresh renderer draws of the scene
// as it stands: what every presenter's picture is judged against.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "gl_window.h"
#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "scene/main_form_layout.h"

namespace velmoran {

class PresenterScript {
 public:
  // A viewer on `window` (made for OpenGL, the main form's size) showing
  // its frames through `presentation`.
  PresenterScript(SDL_Window* window, Presentation presentation);
  ~PresenterScript();
  PresenterScript(const PresenterScript&) = delete;
  PresenterScript& operator=(const PresenterScript&) = delete;

  // Plays the script: after each change, at each tick of the idle game the
  // symbols turn and the view paints, then `judge` is called with what the
  // step did and the tick's number within it.
  void Play(const std::function<void(const std::string& what, int tick)>& judge);

  // The frame of the scene as it stands, drawn off screen by a renderer
  // that has seen nothing before, at the view's drawable size.
  FrameImage DrawFresh();

  GlViewer& Viewer() { return *viewer_; }

 private:
  Sphere* AddBall(float x, float z, float radius, const Color4& diffuse);
  void Tick(const std::string& what, int tick,
            const std::function<void(const std::string&, int)>& judge);

  MainFormLayout layout_;
  std::unique_ptr<GlViewer> viewer_;
};

}  // namespace velmoran
