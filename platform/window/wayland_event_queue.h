// SPDX-License-Identifier: MIT
// An event queue of a watcher's own on SDL's Wayland connection (Linux
// only): what arrives there is run by the watcher, never by SDL's dispatch.
#pragma once

struct wl_display;
struct wl_event_queue;

namespace velmoran {

// Runs the events of `queue` that have arrived, reading the connection
// without waiting; SDL finds whatever else was read in its own queue. A
// broken connection reads nothing more: SDL reports it.
void DispatchArrived(wl_display* display, wl_event_queue* queue);

}  // namespace velmoran
