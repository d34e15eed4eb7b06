// SPDX-License-Identifier: MIT
// The page's canvas: SDL's flags follow what the game asked for.
#include "platform/window/shown_watch.h"

namespace velmoran {

std::unique_ptr<ShownWatch> MakeShownWatch(SDL_Window* window) {
  return MakeWindowFlagsWatch(window);
}

}  // namespace velmoran
