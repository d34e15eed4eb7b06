// SPDX-License-Identifier: MIT
// Frame cost on the software renderer: the stored layout with a full board
// of 100 balls against an empty frame (clear and swap), in one run, on a
// 582 x 431 window: a steady frame (only the two symbols turn, as in play),
// a full redraw (the camera moves, so nothing cached can be used) and a
// frame where nothing changed. Prints their ratios to the empty frame.
#include <benchmark/benchmark.h>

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

// Seven ball colours, as saturated as the game's.
constexpr Color4 kBallColors[] = {{1, 0, 0, 1}, {0, 0.8f, 0, 1}, {0, 0, 1, 1},   {1, 1, 0, 1},
                                  {1, 0, 1, 1}, {0, 1, 1, 1},    {1, 0.5f, 0, 1}};

void AddFullBoard(MainFormLayout& layout) {
  for (int x = 1; x <= 10; ++x) {
    for (int z = 1; z <= 10; ++z) {
      auto ball = std::make_unique<Sphere>();
      ball->SetName("Sphere" + std::to_string(x) + std::to_string(z));
      ball->SetPosition({-7.5f + 1.5f * (x - 0.5f), 1.0f, -7.5f + 1.5f * (z - 0.5f)});
      ball->SetRadius(0.48f);
      ball->SetDiffuse(kBallColors[(x * 10 + z) % 7]);
      layout.Cube1->AddChild(std::move(ball));
    }
  }
}

// Draws and swaps one frame per iteration through the viewer, as the game's
// paint handler does, after `change` (when given) has changed the scene.
void RunFrames(benchmark::State& state, Scene& scene, Camera& camera,
               const std::function<void()>& change = nullptr) {
  GlViewer viewer(g_window, scene, camera, kBackgroundColor, nullptr);
  // The first frames upload the glyphs and settle what stays put.
  for (int i = 0; i < 10; ++i) {
    if (change) change();
    viewer.Invalidate();
    viewer.Paint();
  }
  for (auto _ : state) {
    if (change) change();
    viewer.Invalidate();
    viewer.Paint();
  }
}

void BM_EmptyFrame(benchmark::State& state) {
  Scene scene;
  auto* camera = scene.AddChild(std::make_unique<Camera>());
  camera->SetPosition({0, 11, 13});
  RunFrames(state, scene, *camera);
}

// The stored layout as the game shows it at the end of a game.
MainFormLayout FinishedGameLayout() {
  MainFormLayout layout = LoadMainFormLayout();
  layout.SpaceText2->SetText("\xE2");
  layout.SpaceText5->SetText("120");
  layout.SpaceText6->SetVisible(true);  // the board is full: the restart text shows
  return layout;
}

// The two symbols turn every frame, as they do all through a game.
void BM_SteadyFrame(benchmark::State& state) {
  MainFormLayout layout = FinishedGameLayout();
  AddFullBoard(layout);
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, [&] {
    layout.SpaceText1->Turn(3);
    layout.SpaceText2->Turn(3);
  });
}

// The camera steps back and forth as well: every frame draws everything.
void BM_FullRedraw(benchmark::State& state) {
  MainFormLayout layout = FinishedGameLayout();
  AddFullBoard(layout);
  const Vec3 start = layout.GLCamera1->Position();
  bool moved = false;
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1, [&] {
    layout.SpaceText1->Turn(3);
    layout.SpaceText2->Turn(3);
    moved = !moved;
    layout.GLCamera1->SetPosition(moved ? start + Vec3{0.01f, 0.0f, 0.0f} : start);
  });
}

// Nothing changes between frames.
void BM_StillFrame(benchmark::State& state) {
  MainFormLayout layout = FinishedGameLayout();
  AddFullBoard(layout);
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1);
}

// The same without the balls, to tell their share from the rest.
void BM_LayoutWithoutBalls(benchmark::State& state) {
  MainFormLayout layout = FinishedGameLayout();
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutWithoutBalls)->Unit(benchmark::kMillisecond);

// Console output, and the time per frame of each benchmark kept for the
// ratio: the mean over the repetitions where there are several.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (run.run_type == Run::RT_Iteration || mean) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  const std::map<std::string, double>& Times() const { return times_; }

 private:
  std::map<std::string, double> times_;
};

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
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.Times();
  for (const char* name : {"BM_SteadyFrame", "BM_FullRedraw", "BM_StillFrame"}) {
    if (t.count("BM_EmptyFrame") && t.count(name)) {
      std::printf("%s / BM_EmptyFrame: %.2f\n", name, t.at(name) / t.at("BM_EmptyFrame"));
    }
  }
  SDL_DestroyWindow(g_window);
  SDL_Quit();
  return 0;
}
