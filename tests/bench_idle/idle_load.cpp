// SPDX-License-Identifier: MIT
// The idle game's load: the real program, started as usual and left alone
// for 20 s once its main window is up, with the window visible and
// minimized (in a sway session, moved to sway's scratchpad); and the same
// with a near-full board (95 balls) while an arrow key is held, the camera
// going to and fro: every frame changes whole. For four rasterizer thread
// counts: LP_NUM_THREADS unset (the game's own choice), none (the drawing
// thread rasterizes), one, and one per core the process may use (Mesa's own
// default, which counts the cores of its affinity mask). Each configuration
// runs in a process of its own (Mesa reads LP_NUM_THREADS when it loads)
// and reports the game's whole processor time (all threads), the X server's
// over the same span, the tick rate and the peak memory. Run under an X
// server with a window manager, so that minimizing works
// (tools/run_benchmarks.sh); the server's pid comes from XVFB_PID. Its
// floors, run beside it, are bench_floor's (tools/bench_floors.sh).
#include <SDL.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/start_order.h"
#include "bench_common/camera_board.h"
#include "bench_common/hide_window.h"
#include "bench_common/load_meter.h"
#include "platform/window/sdl_video.h"

extern char** environ;

namespace velmoran {
namespace {

constexpr double kMinimizeAfter = 1.0;  // after the first tick

enum class Mode { kVisible, kMinimized, kCamera };
constexpr const char* kModeArguments[] = {"--visible", "--minimized", "--camera"};

// Fills the free cells of the board until it holds kCameraBalls balls;
// nothing checks runs here.
void FillBoard(TMainForm& form) {
  for (const BoardCell& cell : CameraBoard()) {
    if (form.BallCount < kCameraBalls && form.Board[cell.x][cell.z] == 0)
      form.AddBall(cell.x, cell.z, cell.code);
  }
}

// Holds Right, then Left, in turns of kCameraSweepTicks from the middle.
void HoldCameraKey(KeyState& keys, long tick) {
  const bool right = CameraMovesRight(tick);
  keys.SetFocus(true);
  keys.KeyUp(right ? kVkLeft : kVkRight);
  keys.KeyDown(right ? kVkRight : kVkLeft);
}

// Whether the game's window is minimized or hidden.
bool WindowMinimized() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  return window != nullptr &&
         (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// One configuration, in this process: plays the idle game and prints a row.
int MeasureHere(Mode mode) {
  const bool minimize = mode == Mode::kMinimized;
  // Read before the game sets its own choice where none was asked for.
  const char* asked = std::getenv("LP_NUM_THREADS");
  const std::string threads = asked != nullptr ? asked : "unset";
  const SdlVideo video;
  LoadMeter meter;
  bool minimized_asked = false, minimized = false, hidden = false;
  long ticks = 0;
  RunStartOrder([&](TMainForm& form, SdlFormHost& host) {
    form.GLCadencer1->SetOnProgress([&](Ticker& sender, double delta, double now) {
      if (ticks++ == 0 && mode == Mode::kCamera) FillBoard(form);
      if (mode == Mode::kCamera) HoldCameraKey(host.Keys(), ticks);
      if (minimize && !minimized_asked && meter.SinceFirstTick() >= kMinimizeAfter) {
        minimized_asked = true;
        host.Minimize();
        hidden = MoveToSwayScratchpad(SDL_GL_GetCurrentWindow());
      }
      const LoadMeter::Phase phase = meter.Tick();
      if (phase == LoadMeter::Phase::kStarted) minimized = WindowMinimized();
      if (phase == LoadMeter::Phase::kEnded) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
      form.GLCadencer1Progress(sender, delta, now);
    });
  });
  if (!meter.Ended()) {
    std::fprintf(stderr, "bench_idle: the game ended before the measurement did\n");
    return 1;
  }
  meter.PrintRow(threads, mode == Mode::kVisible  ? "visible"
                          : mode == Mode::kCamera ? "camera"
                          : hidden                ? "hidden"
                          : minimized             ? "minimized"
                                                  : "NOT-MIN");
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
  std::printf("idle game over %.0f s, load %% of one core (camera: %d balls, an arrow held)\n",
              LoadMeter::kMeasureSeconds, kCameraBalls);
  LoadMeter::PrintHeader();
  int failures = 0;
  const std::string per_core = std::to_string(UsableCores());
  for (const char* threads : {static_cast<const char*>(nullptr), "0", "1", per_core.c_str()}) {
    for (Mode mode : {Mode::kVisible, Mode::kMinimized, Mode::kCamera})
      failures += MeasureInChild("/proc/self/exe", threads, mode) != 0;
  }
  return failures == 0 ? 0 : 1;
}
