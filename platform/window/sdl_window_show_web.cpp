// SPDX-License-Identifier: MIT
// Showing and hiding the window of a web page, which is the page's canvas:
// SDL keeps it on the page from the start, so its visibility is set here. It
// keeps its place in the page while hidden.
#include <emscripten.h>

#include "platform/window/sdl_window.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(void, SetCanvasVisible, (int visible), {
  Module.canvas.style.visibility = visible ? 'visible' : 'hidden';
});
// clang-format on

}  // namespace

void SdlWindow::Show() {
  SDL_ShowWindow(window_);
  SetCanvasVisible(1);
}

void SdlWindow::Hide() {
  SDL_HideWindow(window_);
  SetCanvasVisible(0);
}

}  // namespace velmoran
