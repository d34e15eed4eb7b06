// SPDX-License-Identifier: MIT
// The idle game's load: the real program started as usual, left alone for
// ten seconds after its main window appears, then closed. Prints the tick
// rate reached and the processor time the game used, as a percentage of one
// core. Run under a display (tools/run_benchmarks.sh starts an Xvfb).
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/start_order.h"
#include "platform/window/sdl_video.h"

namespace velmoran {
namespace {

constexpr Uint32 kIdleMilliseconds = 10000;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Uint32 PostQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

}  // namespace
}  // namespace velmoran

int main() {
  using namespace velmoran;
  const SdlVideo video;
  long ticks = 0;
  double cpu_start = 0.0;
  double wall_start = 0.0;
  RunStartOrder([&](TMainForm& form, SdlFormHost&) {
    form.GLCadencer1->SetOnProgress([&form, &ticks](Ticker& sender, double delta, double now) {
      ++ticks;
      form.GLCadencer1Progress(sender, delta, now);
    });
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_AddTimer(kIdleMilliseconds, PostQuit, nullptr);
    cpu_start = ProcessorSeconds();
    wall_start = WallSeconds();
  });
  const double wall = WallSeconds() - wall_start;
  const double cpu = ProcessorSeconds() - cpu_start;
  std::printf("idle for %.2f s: %ld ticks, %.1f ticks per second, processor %.1f %% of one core\n",
              wall, ticks, ticks / wall, 100.0 * cpu / wall);
  return 0;
}
