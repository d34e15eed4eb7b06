// SPDX-License-Identifier: MIT
// A fixed size on Wayland: SDL 2.26 hands the toplevel a minimum and
// maximum size only when asked after the window is shown, and takes any
// size a compositor configures, even for a window that cannot be resized.
// X11 window managers have SDL's size hints from the start.
#include "platform/window/sdl_video.h"
#include "platform/window/window_size_hold.h"

namespace velmoran {
namespace {

// A window whose minimum and maximum size are one size goes back to it
// whenever a compositor has resized it: its view keeps the layout's look
// and costs no more than the layout covers. The compositor shows it within
// the space it meant for it (sway centres it in a tile).
int PutBackTheHeldSize(void* /*data*/, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
    return 1;
  }
  SDL_Window* window = SDL_GetWindowFromID(event->window.windowID);
  if (window == nullptr) return 1;
  int min_width = 0, min_height = 0, max_width = 0, max_height = 0, width = 0, height = 0;
  SDL_GetWindowMinimumSize(window, &min_width, &min_height);
  SDL_GetWindowMaximumSize(window, &max_width, &max_height);
  SDL_GetWindowSize(window, &width, &height);
  const bool held = min_width > 0 && min_width == max_width && min_height == max_height;
  if (held && (width != min_width || height != min_height)) {
    SDL_SetWindowSize(window, min_width, min_height);
  }
  return 1;
}

}  // namespace

void HoldWindowSize(SDL_Window* window) {
  if (!VideoDriverIs("wayland")) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_SetWindowMinimumSize(window, width, height);
  SDL_SetWindowMaximumSize(window, width, height);
  // One watch serves every held window; SDL keeps it until it quits.
  static const bool watching = (SDL_AddEventWatch(&PutBackTheHeldSize, nullptr), true);
  (void)watching;
}

}  // namespace velmoran
