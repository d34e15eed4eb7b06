// SPDX-License-Identifier: MIT
// On Linux SDL talks to X11 through GLX or to Wayland through EGL; each has
// its own way to show part of a frame, where the driver offers it.
#include <cstring>

#include "platform/window/linux_presenters.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0 &&
      !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    return MakeGlxSubBufferPresenter(window);
  }
  if (driver != nullptr && std::strcmp(driver, "wayland") == 0)
    return MakeEglDamagePresenter(window);
  return nullptr;
}

}  // namespace velmoran
