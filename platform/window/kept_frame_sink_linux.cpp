// SPDX-License-Identifier: MIT
// On Wayland a kept frame goes to the compositor in shared memory of the
// game's own, changed rectangles only; X11 takes it through the back buffer.
#include "platform/window/kept_frame_sink.h"
#include "platform/window/sdl_video.h"
#include "platform/window/wayland_shm_sink.h"

namespace velmoran {

std::unique_ptr<KeptFrameSink> MakeKeptFrameSink(SDL_Window* window) {
  if (VideoDriverIs("wayland")) return MakeWaylandShmSink(window);
  return nullptr;
}

}  // namespace velmoran
