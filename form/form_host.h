// SPDX-License-Identifier: MIT
// What the main form needs from the program around it: the application
// object, the clock, the keyboard, the window it lives in and the 3D view.
// The real host is built on SDL in main; tests script one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/application.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/key_state.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/viewer.h"

namespace velmoran {

class FormHost {
 public:
  virtual ~FormHost() = default;

  virtual Application& App() = 0;
  virtual Clock& TickerClock() = 0;
  // The display's refresh period in seconds (1/60 where it cannot be known).
  virtual double RefreshPeriod() = 0;
  virtual KeyState& Keys() = 0;
  // Creates the 3D view on the main window: it draws `scene` through
  // `camera` whenever the scene has changed, at the end of a message pump,
  // and calls `after_render` after each frame. Destroying it releases its
  // rendering context; no frame is drawn afterwards.
  virtual std::unique_ptr<Viewer> CreateViewer(Scene& scene, Camera& camera,
                                               std::function<void()> after_render) = 0;
  // Iconifies the main window (where the desktop allows it).
  virtual void Minimize() = 0;
  // The seed of a spawn wave's generator: the time of day in milliseconds.
  virtual uint32_t RandomSeed() = 0;
  // Says `text` to the player's screen reader, after what it is saying,
  // where the system gives the game a way to (the page); elsewhere nothing.
  virtual void Announce(const std::string& text) = 0;
};

}  // namespace velmoran
