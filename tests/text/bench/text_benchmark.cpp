// SPDX-License-Identifier: MIT
// Cost of building each of the game's glyph sets from scratch, against the
// cost of laying out the score once its set exists.
#include <benchmark/benchmark.h>

#include "platform/text/glyph_cache.h"

namespace velmoran {
namespace {

void BuildSet(benchmark::State& state, const FontKey& key) {
  for (auto _ : state) {
    GlyphCache cache;
    benchmark::DoNotOptimize(&cache.Get(key));
  }
}
BENCHMARK_CAPTURE(BuildSet, Arial_0_2, FontKey{"Arial", false, false, 0.2f})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildSet, Wingdings_1, FontKey{"Wingdings", false, false, 1.0f})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildSet, ArialBlack_1, FontKey{"Arial Black", false, false, 1.0f})
    ->Unit(benchmark::kMillisecond);

void LayOutScore(benchmark::State& state) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial Black", false, false, 1.0f});
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayOutText(set, "12345", TextAdjust::kLeft, 2.0f));
  }
}
BENCHMARK(LayOutScore);

}  // namespace
}  // namespace velmoran
