// SPDX-License-Identifier: MIT
// Windows reports a minimized or hidden window to SDL.
#include "platform/window/shown_watch.h"

namespace velmoran {

std::unique_ptr<ShownWatch> MakeShownWatch(SDL_Window* window) {
  return MakeWindowFlagsWatch(window);
}

}  // namespace velmoran
