// SPDX-License-Identifier: MIT
// Showing and hiding a desktop window: SDL maps and unmaps it. Shown, it
// keeps its size wherever the window system would rather resize it.
#include "platform/window/sdl_window.h"
#include "platform/window/window_size_hold.h"

namespace velmoran {

void SdlWindow::Show() {
  SDL_ShowWindow(window_);
  HoldWindowSize(window_);
}

void SdlWindow::Hide() {
  SDL_HideWindow(window_);
}

}  // namespace velmoran
