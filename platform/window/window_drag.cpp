// SPDX-License-Identifier: MIT
// The window drag: SDL's hit test where the window system moves the window,
// the drag gesture over SDL's mouse events where the program does.
#include "platform/window/window_drag.h"

#include <utility>

#include "platform/window/pointer_now.h"

namespace velmoran {

WindowMove WindowMoveFor(const char* video_driver) {
  return SDL_strcmp(video_driver, "x11") == 0 ? WindowMove::kProgramAfterThreshold
                                              : WindowMove::kSystemAtPress;
}

WindowDrag::WindowDrag(SDL_Window* window, std::function<bool(int x, int y)> is_drag_point)
    : window_(window),
      is_drag_point_(std::move(is_drag_point)),
      move_(WindowMoveFor(SDL_GetCurrentVideoDriver())) {
  // A driver without hit tests (a dummy or offscreen one) refuses; the
  // window then simply stays where the window manager puts it.
  if (move_ == WindowMove::kSystemAtPress) {
    SDL_SetWindowHitTest(window_, &WindowDrag::HitTest, this);
  } else {
    // The window system's own events, for where a release was on the screen.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(&WindowDrag::WatchLeftButton, this);
  }
}

WindowDrag::~WindowDrag() {
  if (move_ == WindowMove::kSystemAtPress) {
    SDL_SetWindowHitTest(window_, nullptr, nullptr);
  } else {
    SDL_DelEventWatch(&WindowDrag::WatchLeftButton, this);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  }
}

int WindowDrag::WatchLeftButton(void* data, SDL_Event* event) {
  // SDL adds the window system's event before its own of the same change,
  // and reads all that is pending before the program handles any of it.
  auto* self = static_cast<WindowDrag*>(data);
  const std::optional<LeftButtonChange> change = LeftButtonChangeOf(*event, self->window_);
  if (!change) return 1;
  // SDL's count of the button, before it reads this change itself.
  const bool held_for_sdl = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  if (!change->pressed) {
    // In order: SDL may read a later click's release before the program
    // has handled this one's.
    self->releases_on_screen_.Read(change->on_screen, held_for_sdl);
    return 1;
  }
  self->left_press_coming_ = true;
  // SDL passes on no press of a button that it still counts as held: after
  // a lost release, the next press would never reach the program.
  if (change->in_window && held_for_sdl) self->PassOnPress(*change->in_window);
  return 1;
}

void WindowDrag::PassOnPress(ScreenPoint in_window) const {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.timestamp = SDL_GetTicks();
  press.button.windowID = SDL_GetWindowID(window_);
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  press.button.clicks = 1;
  press.button.x = in_window.x;
  press.button.y = in_window.y;
  SDL_PushEvent(&press);
}

void WindowDrag::Handle(const SDL_Event& event) {
  if (move_ != WindowMove::kProgramAfterThreshold) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      OnPress(event.button);
      break;
    case SDL_MOUSEMOTION:
      FollowPointer();
      break;
    case SDL_MOUSEBUTTONUP:
      OnRelease(event.button);
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window);
      break;
    default:
      break;
  }
}

SDL_HitTestResult WindowDrag::HitTest(SDL_Window*, const SDL_Point* point, void* data) {
  const auto* self = static_cast<const WindowDrag*>(data);
  return self->IsDragPoint(point->x, point->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

bool WindowDrag::IsDragPoint(int x, int y) const {
  try {
    return is_drag_point_(x, y);
  } catch (...) {
    return false;
  }
}

void WindowDrag::OnPress(const SDL_MouseButtonEvent& press) {
  if (press.button != SDL_BUTTON_LEFT) return;
  left_press_coming_ = false;
  // A new press of the left button: the last one's release came, seen or
  // not.
  gesture_.Forget();
  if (press.windowID != SDL_GetWindowID(window_) || !IsDragPoint(press.x, press.y)) return;
  ScreenPoint window;
  SDL_GetWindowPosition(window_, &window.x, &window.y);
  gesture_.Press({window.x + press.x, window.y + press.y}, window);
}

void WindowDrag::OnRelease(const SDL_MouseButtonEvent& release) {
  if (release.button != SDL_BUTTON_LEFT) return;
  // Where the release happened, not where the pointer has gone since. SDL's
  // release carries the place of the last motion it passed on, in the
  // window, and it passes on no motion that leaves the pointer where it was
  // in the window: once the window has followed one motion, the next may
  // never come. The window system's own event says where on the screen;
  // without it, the place in the window from where the window is now.
  ScreenPoint point;
  if (const std::optional<ScreenPoint> on_screen = releases_on_screen_.Take()) {
    point = *on_screen;
  } else {
    SDL_GetWindowPosition(window_, &point.x, &point.y);
    point.x += release.x;
    point.y += release.y;
  }
  MoveTo(gesture_.Release(point));
}

void WindowDrag::OnWindowEvent(const SDL_WindowEvent& change) {
  if (change.windowID != SDL_GetWindowID(window_)) return;
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      gesture_.Forget();
      break;
    default:
      break;
  }
}

void WindowDrag::FollowPointer() {
  // A motion from before a press still to be handled: the button held now
  // is that press's, whatever became of the last one's release.
  if (left_press_coming_) return;
  // The button state from the window system, not from the events: a move
  // never goes on past a release that was lost on its way.
  const PointerNow pointer = QueryPointer(window_);
  MoveTo(gesture_.Motion(pointer.position, pointer.left_held));
}

void WindowDrag::MoveTo(std::optional<ScreenPoint> place) {
  if (!place) return;
  ScreenPoint now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  if (now.x != place->x || now.y != place->y) SDL_SetWindowPosition(window_, place->x, place->y);
}

}  // namespace velmoran
