// SPDX-License-Identifier: MIT
// Where the pointer is on the screen and whether its left button is held,
// asked of the window system at the moment of the call rather than read from
// the events received so far.
#pragma once

#include <SDL.h>

#include "platform/window/drag_gesture.h"

namespace velmoran {

struct PointerNow {
  ScreenPoint position;
  bool left_held = false;
};

// REQUIRES: SDL video has started; `window` is one of its windows.
PointerNow QueryPointer(SDL_Window* window);

}  // namespace velmoran
