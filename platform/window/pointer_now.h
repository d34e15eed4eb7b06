// SPDX-License-Identifier: MIT
// Where the pointer is on the screen and whether its left button is held,
// asked of the window system at the moment of the call rather than read from
// the events received so far.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/window/drag_gesture.h"

namespace velmoran {

struct PointerNow {
  ScreenPoint position;
  bool left_held = false;
};

// REQUIRES: SDL video has started; `window` is one of its windows.
PointerNow QueryPointer(SDL_Window* window);

// The answer of the window system itself where SDL's may lag behind it, or
// nothing where SDL's is the system's own. One file per system: Linux
// (pointer_now_linux.cpp), Windows (pointer_now_windows.cpp), the web
// (pointer_now_web.cpp).
std::optional<PointerNow> AskWindowSystemForPointer(SDL_Window* window);

// The left button's press or release that the window system's own event
// carries (an SDL_SYSWMEVENT, which SDL sends once asked with
// SDL_EventState), with the pointer's place on the screen at that moment,
// whether or not the window has moved since, and in `window` when the event
// is that window's. Nothing for any other event, and where the window
// system's events are not read (Wayland, Windows, the web). SDL's message
// goes with the event's place in SDL's queue: read it in an event watch, as
// the event is added.
struct LeftButtonChange {
  bool pressed = false;
  ScreenPoint on_screen;
  std::optional<ScreenPoint> in_window;
};
std::optional<LeftButtonChange> LeftButtonChangeOf(const SDL_Event& event, SDL_Window* window);

}  // namespace velmoran
