// SPDX-License-Identifier: MIT
// For the minimized figures in a sway session, which ignores a minimize: a
// move of the window to sway's scratchpad, where it is not shown.
#pragma once

#include <SDL.h>

namespace velmoran {

// Outside a sway session (no SWAYSOCK) does nothing and returns false;
// else returns whether swaymsg moved the window, found by its title.
bool MoveToSwayScratchpad(SDL_Window* window);

}  // namespace velmoran
