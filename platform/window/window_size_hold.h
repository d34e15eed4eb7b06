// SPDX-License-Identifier: MIT
// A window of fixed size tells the window system so, that a tiling desktop
// floats it at its own size rather than stretching it over a tile. SDL does
// this itself on X11 (its size hints) and on Windows (a frame that does not
// resize); on Wayland SDL 2.26 leaves the toplevel's minimum and maximum
// size unset unless asked once the window is shown. One file per system:
// Linux (window_size_hold_linux.cpp), Windows (window_size_hold_windows.cpp).
#pragma once

#include <SDL.h>

namespace velmoran {

// Tells the window system that `window` keeps its present size, and where
// it resizes the window all the same (a compositor that tiles it), puts the
// size back. Call it right after the window is shown, before its first
// frame: a compositor decides whether to float a window when its first
// frame arrives.
void HoldWindowSize(SDL_Window* window);

}  // namespace velmoran
