// SPDX-License-Identifier: MIT
#include <poll.h>
#include <wayland-client.h>

#include "platform/window/wayland_event_queue.h"

namespace velmoran {

void DispatchArrived(wl_display* display, wl_event_queue* queue) {
  while (wl_display_prepare_read_queue(display, queue) != 0) {
    if (wl_display_dispatch_queue_pending(display, queue) < 0) return;
  }
  // Buffered requests go out first: the compositor cannot answer what it has not received.
  wl_display_flush(display);
  pollfd readable{wl_display_get_fd(display), POLLIN, 0};
  if (poll(&readable, 1, 0) > 0) {
    wl_display_read_events(display);
  } else {
    wl_display_cancel_read(display);
  }
  // The read only sorts events into their queues; the listeners of `queue` run here, on the
  // caller's thread.
  wl_display_dispatch_queue_pending(display, queue);
}

}  // namespace velmoran
