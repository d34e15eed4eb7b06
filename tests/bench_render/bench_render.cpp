// SPDX-License-Identifier: MIT
// Frame cost on the software renderer, on a 582 x 431 window, through the
// viewer as the game's paint handler calls it: an empty frame (clear and
// swap) as the baseline, the idle game (the two symbols turn), the idle game
// with a selected ball bouncing, a paint with nothing changed, and a frame
// where everything changes (the camera moves) with 100 balls. Each case
// reports the wall time and the whole process's processor time per frame
// (all threads, the rasterizer's included), as medians over repetitions,
// and their ratios to the empty frame of the same run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

SDL_Window* g_window = nullptr;

// The empty frame is noisy here: medians of several runs.
constexpr int kRepetitions = 7;
constexpr char kCpuCounter[] = "process_cpu";

// Seven ball colours, as saturated as the game's.
constexpr Color4 kBallColors[] = {{1, 0, 0, 1}, {0, 0.8f, 0, 1}, {0, 0, 1, 1},   {1, 1, 0, 1},
                                  {1, 0, 1, 1}, {0, 1, 1, 1},    {1, 0.5f, 0, 1}};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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
// handler does, after `change` (when given) has changed the scene. With
// `invalidate` every paint draws, changed or not. Counts the whole
// process's processor time per frame.
void RunFrames(benchmark::State& state, Scene& scene, Camera& camera,
               const std::function<void()>& change, bool invalidate = false) {
  GlViewer viewer(g_window, scene, camera, kBackgroundColor, nullptr);
  const auto frame = [&] {
    if (change) change();
    if (invalidate) viewer.Invalidate();
    viewer.Paint();
  };
  // The first frames upload the glyphs and settle what stays put.
  viewer.Invalidate();
  for (int i = 0; i < 10; ++i) frame();
  const double cpu_start = ProcessCpuSeconds();
  for (auto _ : state) frame();
  state.counters[kCpuCounter] =
      benchmark::Counter(ProcessCpuSeconds() - cpu_start, benchmark::Counter::kAvgIterations);
}

// The two symbols turn at every tick, as in play.
void TurnSymbols(MainFormLayout& layout) {
  layout.SpaceText1->Turn(0.5f);
  layout.SpaceText2->Turn(0.5f);
}

void BM_EmptyFrame(benchmark::State& state) {
  Scene scene;
  auto* camera = scene.AddChild(std::make_unique<Camera>());
  camera->SetPosition({0, 11, 13});
  RunFrames(state, scene, *camera, nullptr, true);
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
    if (up ? y >= 1.3f : y <= 1.0f) up = !up;
    ball->SetY(y + (up ? 0.01f : -0.01f));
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

constexpr const char* kCases[] = {"BM_EmptyFrame", "BM_IdleFrame", "BM_IdleBouncingBall",
                                  "BM_NothingChanged", "BM_EverythingChanging"};

void Register() {
  const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
      {kCases[0], BM_EmptyFrame},
      {kCases[1], BM_IdleFrame},
      {kCases[2], BM_IdleBouncingBall},
      {kCases[3], BM_NothingChanged},
      {kCases[4], BM_EverythingChanging}};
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
  struct Figures {
    double wall_ms = 0.0;
    double cpu_ms = 0.0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      Figures& f = figures_[run.run_name.function_name];
      f.wall_ms = run.GetAdjustedRealTime();
      const auto cpu = run.counters.find(kCpuCounter);
      if (cpu != run.counters.end()) f.cpu_ms = cpu->second.value * 1e3;
    }
  }
  const std::map<std::string, Figures>& Medians() const { return figures_; }

 private:
  std::map<std::string, Figures> figures_;
};

void PrintTable(const std::map<std::string, MedianReporter::Figures>& medians) {
  const auto empty = medians.find(kCases[0]);
  if (empty == medians.end()) return;
  std::printf("\n%-24s %10s %10s %12s %12s\n", "median per frame", "wall ms", "cpu ms",
              "wall/empty", "cpu/empty");
  for (const char* name : kCases) {
    const auto it = medians.find(name);
    if (it == medians.end()) continue;
    const MedianReporter::Figures& f = it->second;
    std::printf("%-24s %10.3f %10.3f %12.2f %12.2f\n", name, f.wall_ms, f.cpu_ms,
                f.wall_ms / empty->second.wall_ms, f.cpu_ms / empty->second.cpu_ms);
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
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(reporter.Medians());
  SDL_DestroyWindow(g_window);
  SDL_Quit();
  return 0;
}
