// SPDX-License-Identifier: MIT
// Showing and hiding a desktop window: SDL maps and unmaps it.
#include "platform/window/sdl_window.h"

namespace velmoran {

void SdlWindow::Show() {
  SDL_ShowWindow(window_);
}

void SdlWindow::Hide() {
  SDL_HideWindow(window_);
}

}  // namespace velmoran
