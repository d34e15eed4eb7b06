// SPDX-License-Identifier: MIT
// What a move to an unreachable cell costs: the search from (5, 5) on an
// otherwise empty board floods it in 9 passes and pumps the (empty) message
// queue after each of its 900 cells. "frame_fraction" is the time of one
// search over a 60 Hz frame of 16.67 ms; the successful search to the next
// cell (44 pumps) is beside it for scale.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/fake_host.h"

namespace velmoran {
namespace {

constexpr double kFramesPerSecond = 60.0;

void Search(benchmark::State& state, uint8_t target_x, uint8_t target_z) {
  fakes::Game g;
  // No scheduled steps: every pump finds the queue empty.
  g.form.GLCadencer1->SetEnabled(false);
  g.StartEmpty();
  g.Put(5, 5, 1);
  const int pumps_before = g.host.pumps;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(g.form.PathExists(5, 5, target_x, target_z));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["pumps"] = (g.host.pumps - pumps_before) / iterations;
  state.counters["frame_fraction"] = seconds / iterations * kFramesPerSecond;
}

void BM_FailingSearchFrom55(benchmark::State& state) {
  Search(state, 5, 5);
}
void BM_SearchToTheNextCell(benchmark::State& state) {
  Search(state, 6, 5);
}

BENCHMARK(BM_FailingSearchFrom55);
BENCHMARK(BM_SearchToTheNextCell);

}  // namespace
}  // namespace velmoran
