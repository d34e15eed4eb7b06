// SPDX-License-Identifier: MIT
// A kept frame shown on Wayland without EGL's swap (Linux only): where the
// driver offers no buffer age (Mesa's software EGL), each swap copies the
// whole window twice (into the back buffer, and into the compositor's
// shared memory). This sink copies only the changed rectangles of the
// frame into shared-memory buffers of its own, attaches them to the
// window's surface with just those rectangles as damage, and commits.
#pragma once

#include "platform/window/kept_frame_sink.h"

namespace velmoran {

// The sink for `window` when it lives on Wayland and the compositor offers
// what it needs (wl_shm, a surface that takes damage in buffer pixels),
// else null. The window's EGL surface is never swapped once the sink
// shows frames. REQUIRES: `window` outlives the sink.
std::unique_ptr<KeptFrameSink> MakeWaylandShmSink(SDL_Window* window);

}  // namespace velmoran
