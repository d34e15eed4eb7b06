// SPDX-License-Identifier: MIT
// The shown watch of a Wayland window (Linux only): a compositor tells a
// client nothing when it stops showing a window, but it answers a frame
// callback only once it has shown the frame that carried it.
#pragma once

#include "platform/window/shown_watch.h"

namespace velmoran {

// The watch for `window` when it lives on Wayland, else null. The window
// counts as not shown while the frame callback of a present has waited for
// longer than a few refresh periods (or while SDL has it minimized or
// hidden); the callback's arrival, an expose, or input in the window count
// it as shown again. REQUIRES: `window` outlives the watch.
std::unique_ptr<ShownWatch> MakeWaylandFrameWatch(SDL_Window* window);

}  // namespace velmoran
