// SPDX-License-Identifier: MIT
// The idle game's load: the real program, started as usual and left alone
// for 20 s once its main window is up, with the window visible and
// minimized, for three rasterizer thread counts: LP_NUM_THREADS unset (the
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

struct Span {
  double wall = 0.0, cpu = 0.0, server_cpu = 0.0;
  long ticks = 0;
  bool minimized = false;
};

// One configuration, in this process: plays the idle game and prints a row.
int MeasureHere(bool minimize) {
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
      if (first_tick < 0.0) first_tick = wall;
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
  std::printf("%-9s %-10s %9.1f %9s %9.1f %9.1f\n", threads.c_str(),
              !minimize          ? "visible"
              : result.minimized ? "minimized"
                                 : "NOT-MIN",
              100.0 * result.cpu / result.wall, server_share, result.ticks / result.wall,
              usage.ru_maxrss / 1024.0);
  std::fflush(stdout);
  return 0;
}

// Runs this program again for one configuration, with LP_NUM_THREADS set to
// `threads` (unset when null); returns its exit status.
int MeasureInChild(const char* self, const char* threads, bool minimize) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LP_NUM_THREADS=", 15) != 0) env.emplace_back(*e);
  }
  if (threads != nullptr) env.push_back(std::string("LP_NUM_THREADS=") + threads);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string mode = minimize ? "--minimized" : "--visible";
  char* argv[] = {const_cast<char*>(self), mode.data(), nullptr};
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
  if (argc > 1) return MeasureHere(std::strcmp(argv[1], "--minimized") == 0);
  std::printf("idle game over %.0f s, percentages of one core\n", kMeasureSeconds);
  std::printf("%-9s %-10s %9s %9s %9s %9s\n", "threads", "window", "game %", "server %", "ticks/s",
              "peak MB");
  std::fflush(stdout);
  int failures = 0;
  const std::string per_core = std::to_string(UsableCores());
  for (const char* threads : {static_cast<const char*>(nullptr), "1", per_core.c_str()}) {
    for (bool minimize : {false, true})
      failures += MeasureInChild("/proc/self/exe", threads, minimize) != 0;
  }
  return failures == 0 ? 0 : 1;
}
