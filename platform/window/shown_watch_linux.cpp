// SPDX-License-Identifier: MIT
// On Linux X11 reports a minimized or unmapped window to SDL; Wayland says
// nothing, and its frame callbacks tell.
#include "platform/window/shown_watch.h"
#include "platform/window/wayland_frame_watch.h"

namespace velmoran {

std::unique_ptr<ShownWatch> MakeShownWatch(SDL_Window* window) {
  std::unique_ptr<ShownWatch> watch = MakeWaylandFrameWatch(window);
  return watch != nullptr ? std::move(watch) : MakeWindowFlagsWatch(window);
}

}  // namespace velmoran
