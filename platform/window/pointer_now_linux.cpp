// SPDX-License-Identifier: MIT
// On X11 the server itself is asked: SDL's own answer there is a copy kept
// up to date by the input extension's raw events, which a pointer grab can
// hold back, so it may still show a button that is up. Wayland tells a
// program nothing of the pointer outside its events: SDL's answer stands.
// A press's or release's own X event carries the pointer's place on the
// screen; SDL's event carries it in the window, and the window may have
// moved since the server made the event.
#include <SDL_syswm.h>

#include "platform/window/pointer_now.h"

namespace velmoran {

std::optional<PointerNow> AskWindowSystemForPointer(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  Display* display = info.info.x11.display;
  PointerNow now;
  Window root = 0;
  Window child = 0;
  int window_x = 0;
  int window_y = 0;
  unsigned int mask = 0;
  if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &now.position.x,
                    &now.position.y, &window_x, &window_y, &mask) != True) {
    return std::nullopt;
  }
  now.left_held = (mask & Button1Mask) != 0;
  return now;
#else
  (void)window;
  return std::nullopt;
#endif
}

std::optional<LeftButtonChange> LeftButtonChangeOf(const SDL_Event& event, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr) return std::nullopt;
  const SDL_SysWMmsg& message = *event.syswm.msg;
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XButtonEvent& button = message.msg.x11.event.xbutton;
  const bool press = button.type == ButtonPress;
  if ((!press && button.type != ButtonRelease) || button.button != Button1) return std::nullopt;
  LeftButtonChange change{press, {button.x_root, button.y_root}, std::nullopt};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
      info.info.x11.window == button.window) {
    change.in_window = ScreenPoint{button.x, button.y};
  }
  return change;
#else
  (void)event;
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace velmoran
