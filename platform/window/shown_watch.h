// SPDX-License-Identifier: MIT
// Whether the window system shows a window at all, so that frames nobody
// can see are not drawn: a minimized or hidden window costs what the ticks
// cost, nothing more. SDL's window flags tell it on X11, Windows and the
// web; on Wayland, where a compositor hides a window without a word (a
// scratchpad, another workspace) and SDL 2.26 never reports one minimized,
// the frame callbacks tell it. MakeShownWatch picks the one the running
// system needs.
#pragma once

#include <SDL.h>

#include <memory>

namespace velmoran {

class ShownWatch {
 public:
  virtual ~ShownWatch() = default;

  // Whether a frame presented now would be seen. Once it was false, the next
  // frame must be drawn whole: the window system may have dropped what the
  // window showed.
  virtual bool Shown() = 0;
  // Called right before each present of the window: the present's commit
  // may carry a request of the watch's own.
  virtual void BeforePresent() = 0;
};

// The watch for `window`. Never fails: where nothing better is known, the
// window's flags decide.
std::unique_ptr<ShownWatch> MakeShownWatch(SDL_Window* window);

// Shown unless SDL has the window minimized or hidden.
std::unique_ptr<ShownWatch> MakeWindowFlagsWatch(SDL_Window* window);

}  // namespace velmoran
