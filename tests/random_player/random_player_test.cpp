// SPDX-License-Identifier: MIT
// Whole games by the random player. CI plays a few hundred from fixed seeds;
// the soak target plays many thousands. The figures are printed; a game that
// broke a rule is named by its seed, and replays alone with
//   VELMORAN_RANDOM_SEED=<seed> VELMORAN_RANDOM_GAMES=1 test_random_player
#include "random_player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmoran {
namespace {

constexpr long kGamesByDefault = 300;
constexpr unsigned long kFirstSeedByDefault = 1;
constexpr size_t kViolationsShown = 20;

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

TEST(RandomPlayer, WholeGamesWithNestedMovesKeepEveryRule) {
  const long games = static_cast<long>(FromEnvironment("VELMORAN_RANDOM_GAMES", kGamesByDefault));
  const unsigned long first = FromEnvironment("VELMORAN_RANDOM_SEED", kFirstSeedByDefault);
  random_player::PlayFigures figures;
  for (long i = 0; i < games; ++i) {
    random_player::PlayGame(static_cast<uint32_t>(first + static_cast<unsigned long>(i)), figures);
  }
  std::printf(
      "random player: seeds %lu..%lu: games %ld, moves %ld, nested moves %ld, restarts %ld, "
      "closes %ld, frame steps %ld, violations %zu\n",
      first, first + static_cast<unsigned long>(games) - 1, figures.games, figures.moves,
      figures.nested_moves, figures.restarts, figures.closes, figures.steps,
      figures.violations.size());
  for (size_t i = 0; i < figures.violations.size() && i < kViolationsShown; ++i) {
    ADD_FAILURE() << figures.violations[i];
  }
  EXPECT_EQ(figures.games, games);
  EXPECT_TRUE(figures.violations.empty());
}

}  // namespace
}  // namespace velmoran
