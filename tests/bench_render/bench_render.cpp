// SPDX-License-Identifier: MIT
// Frame cost on the software renderer, on a 582 x 431 window, through the
// viewer as the game's paint handler calls it, each frame waited for until
// it is on the screen (the rasterizer done, the X server's round trip
// returned): the idle game's tick (the two symbols turn: their drawing, the
// copy of the cached picture under them and the present of what changed),
// the same with a selected ball bouncing, a paint with nothing changed, and
// a frame where everything changes (the camera moves) with 100 balls.
// Against two floors, frames that draw nothing: a clear with a whole
// present, and a clear with a partial present of the same rectangles as the
// idle tick's. Each case reports the wall time and the processor time per
// frame of this process (all threads, the rasterizer's included), of the
// thread that draws the frames alone (the GL calls, the vertex work and the
// triangle set-up and binning; the rest is the rasterizer threads' shading)
// and of the X server (XVFB_PID, where given), as medians over repetitions,
// and their ratios to the floors of the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench_common/process_cpu.h"
#include "game/board_state.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "platform/window/frame_presenter.h"
#include "scene/main_form_layout.h"
#include "screen_round_trip.h"

namespace velmoran {
namespace {

SDL_Window* g_window = nullptr;

// The floors are noisy here: medians of several runs.
constexpr int kRepetitions = 7;
constexpr char kCpuCounter[] = "process_cpu";
constexpr char kServerCounter[] = "server_cpu";
constexpr char kThreadCounter[] = "thread_cpu";

// Seven ball colours, as saturated as the game's.
constexpr Color4 kBallColors[] = {{1, 0, 0, 1}, {0, 0.8f, 0, 1}, {0, 0, 1, 1},   {1, 1, 0, 1},
                                  {1, 0, 1, 1}, {0, 1, 1, 1},    {1, 0.5f, 0, 1}};

// The X server's processor time, 0 where it cannot be read.
double ServerCpuSeconds() {
  const double seconds = CpuSecondsOf(std::getenv("XVFB_PID"));
  return seconds < 0.0 ? 0.0 : seconds;
}

// Runs `frame` once per iteration, waiting until each is shown, and counts
// the processor time of this process, of this thread and of the X server
// per frame.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
  const double cpu_start = ProcessCpuSeconds();
  const double thread_start = ThreadCpuSeconds();
  const double server_start = ServerCpuSeconds();
  for (auto _ : state) {
    frame();
    WaitUntilShown(g_window);
  }
  state.counters[kCpuCounter] =
      benchmark::Counter(ProcessCpuSeconds() - cpu_start, benchmark::Counter::kAvgIterations);
  state.counters[kThreadCounter] =
      benchmark::Counter(ThreadCpuSeconds() - thread_start, benchmark::Counter::kAvgIterations);
  state.counters[kServerCounter] =
      benchmark::Counter(ServerCpuSeconds() - server_start, benchmark::Counter::kAvgIterations);
}

// Fills the board with 100 grown balls; returns the one on cell (5, 5).
Sphere* AddFullBoard(MainFormLayout& layout) {
  Sphere* middle = nullptr;
  for (int x = 1; x <= 10; ++x) {
    for (int z = 1; z <= 10; ++z) {
      auto ball = std::make_unique<Sphere>();
      ball->SetName("Sphere" + std::to_string(x) + std::to_string(z));
      ball->SetPosition({-7.5f + 1.5f * (x - 0.5f), 1.0f, -7.5f + 1.5f * (z - 0.5f)});
      ball->SetRadius(0.48f);
      ball->SetDiffuse(kBallColors[(x * 10 + z) % 7]);
      Sphere* added = layout.Cube1->AddChild(std::move(ball));
      if (x == 5 && z == 5) middle = added;
    }
  }
  return middle;
}

// The stored layout as the game shows it with a full board.
MainFormLayout FullBoardLayout(Sphere** middle_ball = nullptr) {
  MainFormLayout layout = LoadMainFormLayout();
  layout.SpaceText2->SetText("\xE2");
  layout.SpaceText5->SetText("120");
  Sphere* middle = AddFullBoard(layout);
  if (middle_ball != nullptr) *middle_ball = middle;
  return layout;
}

// Paints one frame per iteration through the viewer, as the game's paint
// handler does, after `change` (when given) has changed the scene.
void RunFrames(benchmark::State& state, Scene& scene, Camera& camera,
               const std::function<void()>& change) {
  GlViewer viewer(g_window, scene, camera, kBackgroundColor, nullptr);
  const auto frame = [&] {
    if (change) change();
    viewer.Paint();
  };
  // The first frames upload the glyphs and settle what stays put.
  for (int i = 0; i < 10; ++i) frame();
  MeasureFrames(state, frame);
}

// The two symbols turn at every tick, as in play.
void TurnSymbols(MainFormLayout& layout) {
  layout.SpaceText1->Turn(0.5f);
  layout.SpaceText2->Turn(0.5f);
}

// The rectangles the idle tick draws and presents once everything else has
// settled, from a renderer drawing into what `presenter` keeps.
std::vector<PixelRect> IdleTickRects(FramePresenter& presenter) {
  MainFormLayout layout = FullBoardLayout();
  GlRenderer renderer;
  FrameDamage damage;
  for (int i = 0; i < 10; ++i) {
    TurnSymbols(layout);
    const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                               kMainFormWidth, kMainFormHeight);
    presenter.BeginFrame(kMainFormWidth, kMainFormHeight);
    damage = renderer.DrawFrame(*layout.GLScene1, view, kBackgroundColor, presenter.BufferAge());
    presenter.Present(damage.whole, damage.rects);
  }
  return damage.rects;
}

// A frame that draws nothing: the rectangles of the idle tick (all of the
// window when `whole`) cleared and presented as the game's presenter does.
void RunFloor(benchmark::State& state, bool whole) {
  const SDL_GLContext context = SDL_GL_CreateContext(g_window);
  {
    std::unique_ptr<FramePresenter> presenter =
        MakeViewerPresenter(g_window, Presentation::kWindowSystem);
    const std::vector<PixelRect> rects =
        whole ? std::vector<PixelRect>{{0, 0, kMainFormWidth, kMainFormHeight}}
              : IdleTickRects(*presenter);
    MeasureFrames(state, [&] {
      presenter->BeginFrame(kMainFormWidth, kMainFormHeight);
      glEnable(GL_SCISSOR_TEST);
      glClearColor(kBackgroundColor.r, kBackgroundColor.g, kBackgroundColor.b, 1.0f);
      for (const PixelRect& r : rects) {
        glScissor(r.x0, r.y0, r.Width(), r.Height());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      }
      glDisable(GL_SCISSOR_TEST);
      presenter->Present(whole, rects);
    });
  }
  SDL_GL_DeleteContext(context);
}

void BM_ClearWholePresent(benchmark::State& state) {
  RunFloor(state, true);
}

void BM_ClearPartialPresent(benchmark::State& state) {
  RunFloor(state, false);
}

void BM_IdleFrame(benchmark::State& state) {
  MainFormLayout layout = FullBoardLayout();
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, [&] { TurnSymbols(layout); });
}

// A selected ball rises and sinks by the bounce step as well.
void BM_IdleBouncingBall(benchmark::State& state) {
  Sphere* ball = nullptr;
  MainFormLayout layout = FullBoardLayout(&ball);
  bool up = true;
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, [&] {
    TurnSymbols(layout);
    const float y = ball->Position().y;
    if (up ? y >= kBounceTop : y <= kBallRestHeight) up = !up;
    const auto step = static_cast<float>(kBounceStep);
    ball->SetY(y + (up ? step : -step));
  });
}

// The paint handler runs but nothing changed since the last frame.
void BM_NothingChanged(benchmark::State& state) {
  MainFormLayout layout = FullBoardLayout();
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, nullptr);
}

// The camera steps to and fro while the symbols turn: every object moves on
// the screen at every frame.
void BM_EverythingChanging(benchmark::State& state) {
  MainFormLayout layout = FullBoardLayout();
  layout.SpaceText6->SetVisible(true);  // a full board: the restart text shows
  const Vec3 start = layout.GLCamera1->Position();
  bool moved = false;
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, [&] {
    TurnSymbols(layout);
    moved = !moved;
    layout.GLCamera1->SetPosition(moved ? start + Vec3{0.1f, 0.0f, 0.0f} : start);
  });
}

constexpr const char* kCases[] = {"BM_ClearWholePresent", "BM_ClearPartialPresent",
                                  "BM_IdleFrame",         "BM_IdleBouncingBall",
                                  "BM_NothingChanged",    "BM_EverythingChanging"};

void Register() {
  const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
      {kCases[0], BM_ClearWholePresent}, {kCases[1], BM_ClearPartialPresent},
      {kCases[2], BM_IdleFrame},         {kCases[3], BM_IdleBouncingBall},
      {kCases[4], BM_NothingChanged},    {kCases[5], BM_EverythingChanging}};
  for (const auto& [name, function] : cases) {
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
  }
}

// Console output, and the medians of each case kept for the table.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  struct Figures {
    double wall_ms = 0.0;
    double cpu_ms = 0.0;
    double thread_ms = 0.0;
    double server_ms = 0.0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      Figures& f = figures_[run.run_name.function_name];
      f.wall_ms = run.GetAdjustedRealTime();
      const auto cpu = run.counters.find(kCpuCounter);
      if (cpu != run.counters.end()) f.cpu_ms = cpu->second.value * 1e3;
      const auto thread = run.counters.find(kThreadCounter);
      if (thread != run.counters.end()) f.thread_ms = thread->second.value * 1e3;
      const auto server = run.counters.find(kServerCounter);
      if (server != run.counters.end()) f.server_ms = server->second.value * 1e3;
    }
  }
  const std::map<std::string, Figures>& Medians() const { return figures_; }

 private:
  std::map<std::string, Figures> figures_;
};

// Per frame: wall time, this process's and the server's processor time, and
// the whole processor time as a ratio to each floor's.
void PrintTable(const std::map<std::string, MedianReporter::Figures>& medians) {
  const auto whole = medians.find(kCases[0]);
  const auto partial = medians.find(kCases[1]);
  if (whole == medians.end() || partial == medians.end()) return;
  const auto total = [](const MedianReporter::Figures& f) { return f.cpu_ms + f.server_ms; };
  std::printf("\n%-24s %9s %9s %9s %9s %9s %12s %12s\n", "median per frame", "wall ms", "game ms",
              "main ms", "server ms", "cpu ms", "cpu/whole", "cpu/partial");
  for (const char* name : kCases) {
    const auto it = medians.find(name);
    if (it == medians.end()) continue;
    const MedianReporter::Figures& f = it->second;
    std::printf("%-24s %9.3f %9.3f %9.3f %9.3f %9.3f %12.2f %12.2f\n", name, f.wall_ms, f.cpu_ms,
                f.thread_ms, f.server_ms, total(f), total(f) / total(whole->second),
                total(f) / total(partial->second));
  }
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  using namespace velmoran;
  benchmark::Initialize(&argc, argv);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SetGlViewerAttributes();
  g_window = SDL_CreateWindow("bench_render", 0, 0, kMainFormWidth, kMainFormHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
  if (g_window == nullptr) {
    std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
    return 1;
  }
  Register();
  // Colours on a terminal only: the figures written to a file carry no
  // escape codes (a reporter of our own gets colours unless told).
  MedianReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                 : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(reporter.Medians());
  SDL_DestroyWindow(g_window);
  SDL_Quit();
  return 0;
}
