// SPDX-License-Identifier: MIT
// Where SDL's own answer is the window system's at the moment of the call
// (Windows asks it then; a page knows the pointer from the browser's events
// alone, as SDL does), there is nothing more to ask, and SDL's events say
// all there is.
#include "platform/window/pointer_now.h"

namespace velmoran {

std::optional<PointerNow> AskWindowSystemForPointer(SDL_Window* /*window*/) {
  return std::nullopt;
}

std::optional<LeftButtonChange> LeftButtonChangeOf(const SDL_Event& /*event*/,
                                                   SDL_Window* /*window*/) {
  return std::nullopt;
}

}  // namespace velmoran
