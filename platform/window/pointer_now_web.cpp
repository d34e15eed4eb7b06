// SPDX-License-Identifier: MIT
// A page knows the pointer from the browser's events alone, as SDL does.
#include "platform/window/pointer_now.h"

namespace velmoran {

std::optional<PointerNow> AskWindowSystemForPointer(SDL_Window* /*window*/) {
  return std::nullopt;
}

}  // namespace velmoran
