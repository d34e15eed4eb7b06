// SPDX-License-Identifier: MIT
// The program's host on SDL: the application object over SDL's event queue
// with the system clock, the key state, the splash window and the main
// window with its 3D view, and the routing of SDL's events to the main form.
// main() drives the start order through it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/title_form.h"
#include "form/form_host.h"
#include "form/main_form.h"
#include "platform/render/gl_viewer.h"
#include "platform/runtime/application.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/key_state.h"
#include "platform/runtime/sdl_event_source.h"
#include "platform/window/window_drag.h"

namespace velmoran {

class SdlFormHost : public FormHost {
 public:
  // REQUIRES: SDL video has started and outlives the host.
  SdlFormHost();
  SdlFormHost(const SdlFormHost&) = delete;
  SdlFormHost& operator=(const SdlFormHost&) = delete;

  // Creates the splash window, shows it and paints it at once.
  // Throws std::runtime_error when the window cannot be created.
  void ShowTitleForm();
  // Hides the splash window and destroys it.
  void DestroyTitleForm();

  // Creates the main window, hidden, which a drag on the empty band along
  // the top of its view moves. Throws std::runtime_error on failure.
  void CreateMainWindow();
  // From now on the main window's events go to `form` (which must outlive
  // the host's message loop). REQUIRES: CreateMainWindow has run.
  void SetMainForm(TMainForm& form);
  // The message loop's first act: shows the main window and draws its view
  // at once, so that it appears with its content. Does nothing when the form
  // has been closed already (its view is gone).
  void ShowMainWindow();

  Application& App() override { return app_; }
  Clock& TickerClock() override { return clock_; }
  double RefreshPeriod() override;
  KeyState& Keys() override { return keys_; }
  // REQUIRES: CreateMainWindow has run. Throws std::runtime_error when the
  // OpenGL context cannot be created.
  std::unique_ptr<Viewer> CreateViewer(Scene& scene, Camera& camera,
                                       std::function<void()> after_render) override;
  void Minimize() override;
  uint32_t RandomSeed() override;
  void Announce(const std::string& text) override;

 private:
  void OnExposed(std::uint32_t window);
  void OnViewerReleased();
  // Whether a left-button drag from (x, y) of the main window moves it: in
  // the top band, where the view shows no object. The band is empty as the
  // stored camera sees the scene; the pick keeps every object clickable
  // where the arrow keys have moved the camera.
  bool IsDragPoint(int x, int y);

  SdlEventSource events_;
  SystemClock clock_;
  Application app_;
  KeyState keys_;
  std::unique_ptr<TTitleForm> title_form_;
  std::unique_ptr<MainWindow> main_window_;
  std::unique_ptr<WindowDrag> main_window_drag_;
  // The view while the form holds it; frames are drawn only once the window
  // is on the screen, as nobody sees those of a hidden window.
  GlViewer* viewer_ = nullptr;
  bool main_window_shown_ = false;
};

}  // namespace velmoran
