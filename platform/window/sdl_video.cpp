// SPDX-License-Identifier: MIT
// Starting and stopping SDL.
#include "platform/window/sdl_video.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/quit_signals.h"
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

constexpr char kNoDisplay[] =
    "Cannot start the video system: no X11 or Wayland display (DISPLAY and WAYLAND_DISPLAY "
    "name none that answers)";

// Starts SDL with `driver` alone: the hint goes above an SDL_VIDEODRIVER
// that is set but empty, which names no driver and would otherwise hide it.
// On failure SDL is left as it was, with SDL_GetError() set.
bool StartWith(const char* driver) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  SDL_Quit();
  return false;
}

// The window system's own name for the driver SDL calls `driver`.
const char* WindowSystemOf(const char* driver) {
  if (SDL_strcmp(driver, "wayland") == 0) return "Wayland";
  if (SDL_strcmp(driver, "x11") == 0) return "X11";
  return driver;
}

// Starts SDL with the first of `drivers` that starts. A fallback says once
// on stderr why the one before could not be used; when none starts, there
// is no display.
void StartWithFirstThatWorks(const std::vector<const char*>& drivers) {
  std::string refused;
  for (const char* driver : drivers) {
    if (StartWith(driver)) {
      if (!refused.empty()) {
        std::fprintf(stderr, "%s; using %s instead\n", refused.c_str(), WindowSystemOf(driver));
      }
      return;
    }
    // SDL 2.26's Wayland driver says nothing when no compositor answers.
    const std::string error = SDL_GetError();
    refused = std::string("The ") + WindowSystemOf(driver) + " display (" +
              DisplayNamedFor(driver) +
              ") cannot be used: " + (error.empty() ? "nothing answers there" : error);
  }
  throw VideoSystemUnavailable(kNoDisplay);
}

// SDL's own choice of driver, or the one SDL_VIDEODRIVER names.
void StartWithSdlsChoice() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw VideoSystemUnavailable(std::string("Cannot start the video system: ") + SDL_GetError());
  }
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
  // Every window of the game is borderless: on Wayland it asks for no
  // decorations at all, so that no decoration library (and no plugin of
  // one, which may be missing and say so) takes part. A user's
  // SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR still decides.
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  // A press on the window is a click on the view even when it is the press
  // that gives the window the focus, as on Windows; SDL's X11 driver would
  // otherwise drop a press that comes within 10 ms of the focus, and with
  // it the start of a click or a drag. A user's own hint still decides.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const bool asked = DriverAsked();
  const std::vector<const char*> drivers = asked ? std::vector<const char*>() : VideoDriversToTry();
  EndAtOnceOnQuitSignals();
  if (drivers.empty()) {
    StartWithSdlsChoice();
  } else {
    StartWithFirstThatWorks(drivers);
  }
  QuitAtNextPollOnQuitSignals();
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
