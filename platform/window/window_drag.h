// SPDX-License-Identifier: MIT
// Moving a window that has no frame to grab: a press of the left button on
// a point that the owner calls a drag point hands the drag to the window
// manager (or the Wayland compositor), which moves the window with the
// pointer. Every other press reaches the program as usual.
#pragma once

#include <SDL.h>

#include <functional>

namespace velmoran {

class WindowDrag {
 public:
  // From now on a left-button press at (x, y), in the window's logical
  // pixels from its top-left corner, moves `window` when `is_drag_point`
  // says so. It is asked at the press, inside SDL's event processing, so it
  // must not pump events; a press it throws for is an ordinary one. Where the video driver cannot
  // hand a drag over, nothing changes: the window manager's own modifier-drag still moves the
  // window. REQUIRES: `window` outlives this object.
  WindowDrag(SDL_Window* window, std::function<bool(int x, int y)> is_drag_point);
  // Takes the drag points away again.
  ~WindowDrag();
  WindowDrag(const WindowDrag&) = delete;
  WindowDrag& operator=(const WindowDrag&) = delete;

 private:
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);

  SDL_Window* window_;
  std::function<bool(int x, int y)> is_drag_point_;
};

}  // namespace velmoran
