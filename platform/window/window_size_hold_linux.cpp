// SPDX-License-Identifier: MIT
// The minimum and maximum size of a Wayland window's toplevel, both its
// present size, through the window's own xdg_toplevel; X11 window managers
// have SDL's size hints already.
#include <SDL_syswm.h>
#include <wayland-client.h>

#include "platform/window/window_size_hold.h"
#include "xdg-shell-client-protocol.h"

namespace velmoran {

void HoldWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND ||
      info.info.wl.xdg_toplevel == nullptr) {
    return;
  }
  // Sizes of the window geometry, in logical pixels: what SDL's window size
  // counts.
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  xdg_toplevel_set_min_size(info.info.wl.xdg_toplevel, width, height);
  xdg_toplevel_set_max_size(info.info.wl.xdg_toplevel, width, height);
  // Double-buffered state: the window's first frame commits it.
  wl_display_flush(info.info.wl.display);
}

}  // namespace velmoran
