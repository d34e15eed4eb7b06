// SPDX-License-Identifier: MIT
// On Linux SDL talks to X11 through GLX or to Wayland through EGL; each has
// its own way to show part of a frame, where the driver offers it.
#include "platform/window/linux_presenters.h"
#include "platform/window/sdl_video.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window) {
  if (VideoDriverIs("x11") && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    return MakeGlxSubBufferPresenter(window);
  }
  if (VideoDriverIs("wayland")) return MakeEglDamagePresenter(window);
  return nullptr;
}

}  // namespace velmoran
