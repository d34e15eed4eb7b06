// SPDX-License-Identifier: MIT
// On X11 the server itself is asked: SDL's own answer there is a copy kept
// up to date by the input extension's raw events, which a pointer grab can
// hold back, so it may still show a button that is up.
#include <SDL_syswm.h>

#include "platform/window/pointer_now.h"

namespace velmoran {

PointerNow QueryPointer(SDL_Window* window) {
  PointerNow now;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    Window root = 0;
    Window child = 0;
    int window_x = 0;
    int window_y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &now.position.x,
                      &now.position.y, &window_x, &window_y, &mask) == True) {
      now.left_held = (mask & Button1Mask) != 0;
      return now;
    }
  }
#else
  (void)window;
#endif
  const Uint32 buttons = SDL_GetGlobalMouseState(&now.position.x, &now.position.y);
  now.left_held = (buttons & SDL_BUTTON_LMASK) != 0;
  return now;
}

}  // namespace velmoran
