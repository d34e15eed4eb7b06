// SPDX-License-Identifier: MIT
// The floors of the idle game's figures (bench_idle): the least programs
// that show what the game shows for each, measured as bench_idle measures
// the game, one figure per run:
//   --visible    the idle game: the two symbols turn, their rectangles are
//                cleared, drawn and presented as the game presents them;
//   --minimized  the minimized game (in sway's scratchpad on Wayland): the
//                ticker's wake-ups and SDL's events, nothing drawn;
//   --camera     the near-full board while the camera moves: the same
//                objects (balls, board, grid, texts) drawn whole per tick by
//                the game's painter, lit the same way.
// Each opens the game's window (582 x 431, borderless, the game's GL
// attributes and rasterizer threads, no swap interval), draws the game's
// first picture whole and then paces its ticks as the game's ticker does:
// SDL's wait on events until the next tick is due, every pending event
// taken, the due time a refresh period on. Run under the same X server or
// compositor as the game, at the same time on the same cores
// (tools/run_benchmarks.sh).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_common/hide_window.h"
#include "bench_common/load_meter.h"
#include "floor_frames.h"
#include "platform/render/gl_viewer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/sdl_event_source.h"
#include "platform/window/sdl_video.h"
#include "platform/window/sdl_window.h"

namespace velmoran {
namespace {

constexpr double kMinimizeAfter = 1.0;  // after the first tick, as bench_idle

struct FigureName {
  const char* argument;
  const char* window;  // as bench_idle names the window's state
  FloorFigure figure;
};
constexpr FigureName kFigures[] = {{"--visible", "visible", FloorFigure::kIdle},
                                   {"--minimized", "minimized", FloorFigure::kWakeUp},
                                   {"--camera", "camera", FloorFigure::kCamera}};

// Takes every pending event; false once a quit came.
bool TakeEvents() {
  SDL_Event event;
  bool go_on = true;
  while (SDL_PollEvent(&event) != 0) go_on = go_on && event.type != SDL_QUIT;
  return go_on;
}

// Waits on SDL's events until `due`, as the game's message loop does.
void WaitUntil(SystemClock& clock, double due) {
  for (double now = clock.Now(); now < due; now = clock.Now()) {
    SDL_WaitEventTimeout(nullptr, WaitMilliseconds(due - now));
  }
}

int Measure(const FigureName& name) {
  const char* asked = std::getenv("LP_NUM_THREADS");
  const std::string threads = asked != nullptr ? asked : "unset";
  const SdlVideo video;
  SetGlViewerAttributes();
  const SdlWindow window("Velmoran floor", kMainFormWidth, kMainFormHeight,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_ShowWindow(window.Get());
  const SDL_GLContext context = SDL_GL_CreateContext(window.Get());
  if (context == nullptr) {
    std::fprintf(stderr, "bench_floor: no GL context: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  int status = 1;
  {
    FloorFrames frames(window.Get(), name.figure);
    const double period = RefreshPeriodOf(window.Get());
    SystemClock clock;
    LoadMeter meter;
    bool minimized = false, hidden = false;
    double due = clock.Now();
    for (long tick = 1; TakeEvents(); ++tick) {
      if (meter.Tick() == LoadMeter::Phase::kEnded) break;
      if (name.figure == FloorFigure::kWakeUp && !minimized &&
          meter.SinceFirstTick() >= kMinimizeAfter) {
        minimized = true;
        SDL_MinimizeWindow(window.Get());
        hidden = MoveToSwayScratchpad(window.Get());
      }
      frames.Tick(tick);
      due = std::max(due + period, clock.Now());
      WaitUntil(clock, due);
    }
    if (meter.Ended()) {
      meter.PrintRow(threads, hidden ? "hidden" : name.window);
      status = 0;
    }
  }
  SDL_GL_DeleteContext(context);
  return status;
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  using namespace velmoran;
  for (const FigureName& name : kFigures) {
    if (argc > 1 && std::strcmp(argv[1], name.argument) == 0) return Measure(name);
  }
  std::fprintf(stderr, "usage: bench_floor --visible | --minimized | --camera\n");
  return 2;
}
