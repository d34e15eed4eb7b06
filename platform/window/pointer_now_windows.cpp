// SPDX-License-Identifier: MIT
// SDL asks Windows for the cursor and the buttons at the moment of the call.
#include "platform/window/pointer_now.h"

namespace velmoran {

std::optional<PointerNow> AskWindowSystemForPointer(SDL_Window* /*window*/) {
  return std::nullopt;
}

}  // namespace velmoran
