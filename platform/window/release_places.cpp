// SPDX-License-Identifier: MIT
#include "platform/window/release_places.h"

namespace velmoran {

// Appends at the back while Take removes from the front, so places leave in arrival order.
void ReleasePlaces::Read(ScreenPoint on_screen, bool held_for_sdl) {
  if (held_for_sdl) places_.push_back(on_screen);
}

std::optional<ScreenPoint> ReleasePlaces::Take() {
  if (places_.empty()) return std::nullopt;
  // A copy, not a reference: pop_front destroys the element that front refers to.
  const ScreenPoint place = places_.front();
  places_.pop_front();
  return place;
}

}  // namespace velmoran
