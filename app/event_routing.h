// SPDX-License-Identifier: MIT
// Where the SDL events of the running game go: the main window's mouse
// buttons to the form's ScnMouseDown, its keys and focus to the key state,
// its close, and SDL's quit (SIGINT, SIGTERM, SIGHUP, the session ending)
// to the form's Close, and exposures of our windows to whoever repaints them.
// Events of other windows and every other event are dropped.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "form/main_form.h"
#include "platform/runtime/key_state.h"

namespace velmoran {

struct EventTargets {
  std::uint32_t main_window = 0;  // SDL's id of the main window
  KeyState* keys = nullptr;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> mouse_down;
  std::function<void()> close;
  std::function<void(std::uint32_t window)> exposed;
};

// Hands `event` to its target. REQUIRES: every member of `targets` is set.
void RouteEvent(const SDL_Event& event, const EventTargets& targets);

}  // namespace velmoran
