// SPDX-License-Identifier: MIT
// Where the window system reports a minimized or hidden window to SDL
// (Windows, the page's canvas), SDL's flags tell.
#include "platform/window/shown_watch.h"

namespace velmoran {

std::unique_ptr<ShownWatch> MakeShownWatch(SDL_Window* window) {
  return MakeWindowFlagsWatch(window);
}

}  // namespace velmoran
