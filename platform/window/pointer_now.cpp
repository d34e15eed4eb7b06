// SPDX-License-Identifier: MIT
#include "platform/window/pointer_now.h"

namespace velmoran {

PointerNow QueryPointer(SDL_Window* window) {
  if (const std::optional<PointerNow> asked = AskWindowSystemForPointer(window)) return *asked;
  PointerNow now;
  // The global state gives desktop coordinates; SDL_GetMouseState would give them relative to the
  // window that has the focus.
  const Uint32 buttons = SDL_GetGlobalMouseState(&now.position.x, &now.position.y);
  now.left_held = (buttons & SDL_BUTTON_LMASK) != 0;
  return now;
}

}  // namespace velmoran
