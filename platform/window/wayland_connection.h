// SPDX-License-Identifier: MIT
// SDL's Wayland connection as the code below SDL uses it (Linux only): a
// window's display and surface, and event queues of one's own on it, whose
// events are run by their owner, never by SDL's dispatch.
#pragma once

#include <SDL.h>

struct wl_display;
struct wl_event_queue;
struct wl_surface;

namespace velmoran {

struct WaylandWindow {
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;  // SDL's, of the window
};

// Whether `window` lives on Wayland; then `*found` says where.
bool FindWaylandWindow(SDL_Window* window, WaylandWindow* found);

// Runs the events of `queue` that have arrived, reading the connection
// without waiting; SDL finds whatever else was read in its own queue. A
// broken connection reads nothing more: SDL reports it.
void DispatchArrived(wl_display* display, wl_event_queue* queue);

}  // namespace velmoran
