// SPDX-License-Identifier: MIT
// The idle game's load: the real program, started as usual and left alone
// for 20 s once its main window is up, with the window visible and
// minimized; and the same with a near-full board (95 balls) while an arrow
// key is held, the camera going to and fro: every frame changes whole. For
// three rasterizer thread counts: LP_NUM_THREADS unset (the
// game's own choice), one thread, and one per core the process may use
// (Mesa's own default, which counts the cores of its affinity mask). Each
// configuration runs in a process of its own (Mesa reads LP_NUM_THREADS
// when it loads) and reports the game's whole processor time (all threads),
// the X server's over the same span, the tick rate and the peak memory.
// Run under an X server with a window manager, so that minimizing works
// (tools/run_benchmarks.sh); the server's pid comes from XVFB_PID.
#include <SDL.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/start_order.h"
#include "bench_common/process_cpu.h"
#include "platform/window/sdl_video.h"

extern char** environ;

namespace velmoran {
namespace {

constexpr double kSettleSeconds = 2.0;  // after the first tick, before measuring
constexpr double kMinimizeAfter = 1.0;  // after the first tick
constexpr double kMeasureSeconds = 20.0;
constexpr int kCameraBalls = 95;
// Ticks the camera key is held one way before the other is held: the
// camera sweeps 6 units to and fro around where it starts.
constexpr long kCameraSweepTicks = 60;

enum class Mode { kVisible, kMinimized, kCamera };
constexpr const char* kModeArguments[] = {"--visible", "--minimized", "--camera"};

// Fills the board with `count` balls, cell by cell, colours in turn so that
// no five in a row share one; nothing checks runs here.
void FillBoard(TMainForm& form, int count) {
  for (int i = 0; i < 100 && form.BallCount < count; ++i) {
    const auto x = static_cast<uint8_t>(1 + i / 10), z = static_cast<uint8_t>(1 + i % 10);
    if (form.Board[x][z] == 0) form.AddBall(x, z, 1 + (i + i / 10) % 7);
  }
}

// Holds Right, then Left, in turns of kCameraSweepTicks from the middle.
void HoldCameraKey(KeyState& keys, long tick) {
  const bool right = (tick / kCameraSweepTicks + 1) % 4 < 2;
  keys.SetFocus(true);
  keys.KeyUp(right ? kVkLeft : kVkRight);
  keys.KeyDown(right ? kVkRight : kVkLeft);
}

struct Span {
  double wall = 0.0, cpu = 0.0, server_cpu = 0.0;
  long ticks = 0;
  bool minimized = false;
};

// One configuration, in this process: plays the idle game and prints a row.
int MeasureHere(Mode mode) {
  const bool minimize = mode == Mode::kMinimized;
  // Read before the game sets its own choice where none was asked for.
  const char* asked = std::getenv("LP_NUM_THREADS");
  const std::string threads = asked != nullptr ? asked : "unset";
  const SdlVideo video;
  const char* server = std::getenv("XVFB_PID");
  double first_tick = -1.0;
  bool minimized_asked = false;
  bool measuring = false;
  Span start, result;
  long ticks = 0;
  RunStartOrder([&](TMainForm& form, SdlFormHost& host) {
    form.GLCadencer1->SetOnProgress([&](Ticker& sender, double delta, double now) {
      ++ticks;
      const double wall = WallSeconds();
      if (first_tick < 0.0) {
        first_tick = wall;
        if (mode == Mode::kCamera) FillBoard(form, kCameraBalls);
      }
      if (mode == Mode::kCamera) HoldCameraKey(host.Keys(), ticks);
      if (minimize && !minimized_asked && wall - first_tick >= kMinimizeAfter) {
        minimized_asked = true;
        host.Minimize();
      }
      if (!measuring && wall - first_tick >= kSettleSeconds) {
        measuring = true;
        start = {wall, ProcessCpuSeconds(), CpuSecondsOf(server), ticks, false};
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        start.minimized = window != nullptr && (SDL_GetWindowFlags(window) &
                                                (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
      } else if (measuring && result.wall == 0.0 && wall - start.wall >= kMeasureSeconds) {
        result = {wall - start.wall, ProcessCpuSeconds() - start.cpu,
                  CpuSecondsOf(server) - start.server_cpu, ticks - start.ticks, start.minimized};
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
      form.GLCadencer1Progress(sender, delta, now);
    });
  });
  if (result.wall == 0.0) {
    std::fprintf(stderr, "bench_idle: the game ended before the measurement did\n");
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  char server_share[32] = "n/a";
  if (server != nullptr && start.server_cpu >= 0.0) {
    std::snprintf(server_share, sizeof server_share, "%.1f",
                  100.0 * result.server_cpu / result.wall);
  }
  const char* window = mode == Mode::kVisible  ? "visible"
                       : mode == Mode::kCamera ? "camera"
                       : result.minimized      ? "minimized"
                                               : "NOT-MIN";
  std::printf("%-9s %-10s %9.1f %9s %9.1f %9.1f\n", threads.c_str(), window,
              100.0 * result.cpu / result.wall, server_share, result.ticks / result.wall,
              usage.ru_maxrss / 1024.0);
  std::fflush(stdout);
  return 0;
}

// Runs this program again for one configuration, with LP_NUM_THREADS set to
// `threads` (unset when null); returns its exit status.
int MeasureInChild(const char* self, const char* threads, Mode mode) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LP_NUM_THREADS=", 15) != 0) env.emplace_back(*e);
  }
  if (threads != nullptr) env.push_back(std::string("LP_NUM_THREADS=") + threads);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string argument = kModeArguments[static_cast<int>(mode)];
  char* argv[] = {const_cast<char*>(self), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data()) != 0) return 1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The cores this process may run on, which is what Mesa counts.
int UsableCores() {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  if (sched_getaffinity(0, sizeof usable, &usable) != 0) {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  }
  return CPU_COUNT(&usable);
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  using namespace velmoran;
  if (argc > 1) {
    for (Mode mode : {Mode::kVisible, Mode::kMinimized, Mode::kCamera}) {
      if (std::strcmp(argv[1], kModeArguments[static_cast<int>(mode)]) == 0)
        return MeasureHere(mode);
    }
    std::fprintf(stderr, "bench_idle: unknown mode %s\n", argv[1]);
    return 2;
  }
  std::printf("idle game over %.0f s, percentages of one core (camera: %d balls, an arrow held)\n",
              kMeasureSeconds, kCameraBalls);
  std::printf("%-9s %-10s %9s %9s %9s %9s\n", "threads", "window", "game %", "server %", "ticks/s",
              "peak MB");
  std::fflush(stdout);
  int failures = 0;
  const std::string per_core = std::to_string(UsableCores());
  for (const char* threads : {static_cast<const char*>(nullptr), "1", per_core.c_str()}) {
    for (Mode mode : {Mode::kVisible, Mode::kMinimized, Mode::kCamera})
      failures += MeasureInChild("/proc/self/exe", threads, mode) != 0;
  }
  return failures == 0 ? 0 : 1;
}
