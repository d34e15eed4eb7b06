// SPDX-License-Identifier: MIT
// On Linux SDL talks to X11 through GLX or to Wayland through EGL; each has
// its own way to show part of a frame, where the driver offers it.
#include "platform/window/linux_presenters.h"
#include "platform/window/sdl_video.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window, bool gl_driver_only) {
  if (VideoDriverIs("x11") && !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    std::unique_ptr<FramePresenter> copy = MakeGlxSubBufferPresenter(window);
    return gl_driver_only ? std::move(copy) : MakeX11ShmPresenter(window, std::move(copy));
  }
  if (VideoDriverIs("wayland")) return MakeEglDamagePresenter(window);
  return nullptr;
}

}  // namespace velmoran
