// SPDX-License-Identifier: MIT
// The idle game's load: the real program, started as usual and left alone
// for 20 s once its main window is up, with the window visible and
// minimized, for three rasterizer thread counts: LP_NUM_THREADS unset (the
// game's own choice), one thread, and one per core (Mesa's own default). Each
// configuration runs in a process of its own (Mesa reads LP_NUM_THREADS
// when it loads) and reports the game's whole processor time (all threads),
// the X server's over the same span, the tick rate and the peak memory.
// Run under an X server with a window manager, so that minimizing works
// (tools/run_benchmarks.sh); the server's pid comes from XVFB_PID.
#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/start_order.h"
#include "platform/window/sdl_video.h"

extern char** environ;

namespace velmoran {
namespace {

constexpr double kSettleSeconds = 2.0;  // after the first tick, before measuring
constexpr double kMinimizeAfter = 1.0;  // after the first tick
constexpr double kMeasureSeconds = 20.0;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time of process `pid` (all its threads) from /proc, or a
// negative number when it cannot be read.
double CpuSecondsOf(const char* pid) {
  if (pid == nullptr) return -1.0;
  std::ifstream stat(std::string("/proc/") + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1.0;
  // Fields after the command name, which ends with the last ')': state is
  // field 3, utime 14 and stime 15.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return -1.0;
  std::vector<std::string> fields;
  size_t at = end + 2;
  while (at < line.size()) {
    const size_t space = line.find(' ', at);
    fields.push_back(line.substr(at, space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  if (fields.size() < 13) return -1.0;
  const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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
  const std::string per_core = std::to_string(sysconf(_SC_NPROCESSORS_ONLN));
  for (const char* threads : {static_cast<const char*>(nullptr), "1", per_core.c_str()}) {
    for (bool minimize : {false, true})
      failures += MeasureInChild("/proc/self/exe", threads, minimize) != 0;
  }
  return failures == 0 ? 0 : 1;
}
