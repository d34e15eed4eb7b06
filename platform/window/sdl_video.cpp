// SPDX-License-Identifier: MIT
// Starting and stopping SDL.
#include "platform/window/sdl_video.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/window/hang_up.h"
#include "platform/window/helper_processes.h"
#include "platform/window/rasterizer_threads.h"
#include "platform/window/video_drivers.h"

namespace velmoran {
namespace {

// SDL's drivers that show nothing. SDL falls back to them on its own when it
// finds no display, and the game would then run unseen: they serve only
// whoever names a driver in SDL_VIDEODRIVER (the render tests, say).
bool ShowsNothing(const char* driver) {
  return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
         SDL_strcmp(driver, "evdev") == 0;
}

bool DriverAsked() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && *asked != '\0';
}

}  // namespace

bool VideoDriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, name) == 0;
}

SdlVideo::SdlVideo() {
  // The report of a failed start-up may need a helper process: it goes when
  // the program goes.
  EndHelperProcessesWithTheProgram();
  // Before any window: the splash's SDL renderer may be the first to start
  // Mesa (on Wayland it is), and Mesa sizes its thread pool then.
  ChooseRasterizerThreads();
  // Window sizes in the layout's logical pixels, drawn at the monitor's full
  // resolution: a hint that only SDL's Windows driver reads.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  const bool asked = DriverAsked();
  const bool narrowed = !asked && LeaveOutVideoDriversWithoutADisplay();
  static constexpr char kNoDisplay[] =
      "Cannot start the video system: no X11 or Wayland display (DISPLAY and WAYLAND_DISPLAY "
      "name none that answers)";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (narrowed) throw VideoSystemUnavailable(kNoDisplay);
    throw VideoSystemUnavailable(std::string("Cannot start the video system: ") + SDL_GetError());
  }
  QuitOnHangUp();
  if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !asked) {
    SDL_Quit();
    throw VideoSystemUnavailable(kNoDisplay);
  }
  // On X11 a window surface goes to the server through shared memory. SDL's
  // default would put an OpenGL renderer behind every window surface: a
  // second context at start-up for the splash alone. Elsewhere (Wayland)
  // the renderer is the only way SDL has, so it stays; it scales the
  // surface smoothly to a high-density window's pixels.
  if (VideoDriverIs("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  }
}

SdlVideo::~SdlVideo() {
  SDL_Quit();
}

}  // namespace velmoran
