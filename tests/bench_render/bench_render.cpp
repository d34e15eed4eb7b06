// Frame cost on the software renderer: the stored layout with a full board
// of 100 balls against an empty frame (clear and swap), in one run, on a
// 582 x 431 window. Prints the ratio of the two after the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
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
// paint handler does.
void RunFrames(benchmark::State& state, Scene& scene, Camera& camera) {
  GlViewer viewer(g_window, scene, camera, kBackgroundColor, nullptr);
  viewer.Paint();  // the first frame uploads the glyphs
  for (auto _ : state) {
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

void BM_LayoutWith100Balls(benchmark::State& state) {
  MainFormLayout layout = LoadMainFormLayout();
  layout.SpaceText2->SetText("\xE2");
  layout.SpaceText5->SetText("120");
  AddFullBoard(layout);
  layout.SpaceText6->SetVisible(true);  // the board is full: the restart text shows
  RunFrames(state, *layout.GLScene1, *layout.GLCamera1);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutWith100Balls)->Unit(benchmark::kMillisecond);

// Console output, and the mean time per frame of each benchmark kept for
// the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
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
  if (t.count("BM_EmptyFrame") && t.count("BM_LayoutWith100Balls")) {
    std::printf("full frame / empty frame: %.2f\n",
                t.at("BM_LayoutWith100Balls") / t.at("BM_EmptyFrame"));
  }
  SDL_DestroyWindow(g_window);
  SDL_Quit();
  return 0;
}
