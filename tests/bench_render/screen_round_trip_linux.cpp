// SPDX-License-Identifier: MIT
// On X11 the picture is the server's once a round trip to it returns.
#include <epoxy/gl.h>

#include "screen_round_trip.h"

// Last: Xlib defines macros (None, Bool, ...) that clash with other headers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace velmoran {

void WaitUntilShown(SDL_Window* window) {
  glFinish();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XSync(info.info.x11.display, False);
  }
}

}  // namespace velmoran
