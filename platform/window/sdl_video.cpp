// SPDX-License-Identifier: MIT
// Starting and stopping SDL.
#include "platform/window/sdl_video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace velmoran {

SdlVideo::SdlVideo() {
  // Window sizes in the layout's logical pixels, drawn at the monitor's full
  // resolution: a hint that only SDL's Windows driver reads.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
  }
  // On X11 a window surface goes to the server through shared memory. SDL's
  // default would put an OpenGL renderer behind every window surface: a
  // second context at start-up for the splash alone. Elsewhere (Wayland)
  // the renderer is the only way SDL has, so it stays.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

SdlVideo::~SdlVideo() {
  SDL_Quit();
}

}  // namespace velmoran
