// SPDX-License-Identifier: MIT
// On Linux SDL talks to X11 through GLX or to Wayland through EGL; each has
// its own way to show part of a frame.
#include <cstring>

#include "platform/window/linux_presenters.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::unique_ptr<FramePresenter> presenter;
  if (driver != nullptr && std::strcmp(driver, "x11") == 0 &&
      !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    presenter = MakeGlxSubBufferPresenter(window);
  } else if (driver != nullptr && std::strcmp(driver, "wayland") == 0) {
    presenter = MakeEglDamagePresenter(window);
  }
  return presenter != nullptr ? std::move(presenter) : MakeFullSwapPresenter(window);
}

}  // namespace velmoran
