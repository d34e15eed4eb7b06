// SPDX-License-Identifier: MIT
// Where the window system said the left button came up, kept for the
// releases that SDL passes on to the program, oldest first. SDL reads the
// window system's events ahead of the program, and passes on no release of
// a button that it does not count as held: the release of a press it threw
// away (a click right after the window took the focus, say) comes with no
// event of its own. Kept, such a place would go to the next click's release,
// and a click on a drag point would then move the window by the distance
// between the two. Pure bookkeeping, so that it is tested without a window.
#pragma once

#include <deque>
#include <optional>

#include "platform/window/drag_gesture.h"

namespace velmoran {

class ReleasePlaces {
 public:
  // The window system's release at `on_screen`, as SDL reads it, with
  // whether SDL counts the left button held before it: only then will SDL
  // pass the release on.
  void Read(ScreenPoint on_screen, bool held_for_sdl);
  // The place of the oldest release that SDL has passed on and the program
  // is handling now; nothing where none was read.
  std::optional<ScreenPoint> Take();

 private:
  std::deque<ScreenPoint> places_;
};

}  // namespace velmoran
