// SPDX-License-Identifier: MIT
#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client.h>

#include "platform/window/wayland_connection.h"

namespace velmoran {

bool FindWaylandWindow(SDL_Window* window, WaylandWindow* found) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills `info`, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) {
    return false;
  }
  *found = {info.info.wl.display, info.info.wl.surface};
  return true;
}

void DispatchArrived(wl_display* display, wl_event_queue* queue) {
  // A read can be announced only while `queue` is empty, so events already waiting run first.
  while (wl_display_prepare_read_queue(display, queue) != 0) {
    if (wl_display_dispatch_queue_pending(display, queue) < 0) return;
  }
  wl_display_flush(display);
  pollfd readable{wl_display_get_fd(display), POLLIN, 0};
  if (poll(&readable, 1, 0) > 0) {
    wl_display_read_events(display);
  } else {
    // An announced read must end in a read or a cancel, or another thread reading this connection
    // could wait forever.
    wl_display_cancel_read(display);
  }
  wl_display_dispatch_queue_pending(display, queue);
}

}  // namespace velmoran
