// SPDX-License-Identifier: MIT
// The window drag through SDL's hit test.
#include "platform/window/window_drag.h"

#include <utility>

namespace velmoran {

WindowDrag::WindowDrag(SDL_Window* window, std::function<bool(int x, int y)> is_drag_point)
    : window_(window), is_drag_point_(std::move(is_drag_point)) {
  // A driver without hit tests (a dummy or offscreen one) refuses; the
  // window then simply stays where the window manager puts it.
  SDL_SetWindowHitTest(window_, &WindowDrag::HitTest, this);
}

WindowDrag::~WindowDrag() {
  SDL_SetWindowHitTest(window_, nullptr, nullptr);
}

SDL_HitTestResult WindowDrag::HitTest(SDL_Window*, const SDL_Point* point, void* data) {
  const auto* self = static_cast<const WindowDrag*>(data);
  // Nothing may unwind through SDL's C code: a press that cannot be judged
  // is an ordinary press.
  try {
    return self->is_drag_point_(point->x, point->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
  } catch (...) {
    return SDL_HITTEST_NORMAL;
  }
}

}  // namespace velmoran
