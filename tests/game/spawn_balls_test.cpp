// SPDX-License-Identifier: MIT
// Spawning: how many balls a wave places, where and how they grow, the end of
// a game on a full board, and the colours drawn.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;
using Cells = std::vector<std::pair<int, int>>;

// Cells spread over the board, left free by the pattern.
const Cells kSpread = {{1, 1}, {10, 10}, {5, 6}, {3, 8}};

TEST(SpawnBalls, BallCountDecidesHowManyBallsAWavePlaces) {
  struct Case {
    int free_cells;
    int placed;
    uint8_t state;
  };
  const Case cases[] = {{4, 3, gsReady},
                        {3, 3, gsGameOver},
                        {2, 2, gsGameOver},
                        {1, 1, gsGameOver},
                        {0, 0, gsGameOver}};
  for (const Case& c : cases) {
    SCOPED_TRACE("BallCount " + std::to_string(100 - c.free_cells));
    Game g;
    g.StartEmpty();
    g.FillPattern(Cells(kSpread.begin(), kSpread.begin() + c.free_cells));
    g.CountTicks();

    g.form.SpawnBalls();

    EXPECT_EQ(g.form.BallCount, 100 - c.free_cells + c.placed);
    EXPECT_EQ(g.form.GameState, c.state);
    EXPECT_EQ(g.form.SpaceText6->Visible(), c.state == gsGameOver);
    EXPECT_EQ(g.form.Score, 0);
    EXPECT_EQ(g.Invariant(), "");
    // A wave on a full board ends at once, without a frame step.
    if (c.placed == 0) {
      EXPECT_EQ(g.ticks, 0);
    }
  }
}

// Each ball: frame steps for its attempts, then 13 growth steps with the
// radii 0, 0.04, ... 0.48, then the 6 steps of a run check that removes
// nothing. The ball appears only after its last attempt.
TEST(SpawnBalls, ABallAppearsAfterItsAttemptsAndGrowsInThirteenSteps) {
  Game g;
  g.StartEmpty();
  g.FillPattern({{7, 3}});
  std::vector<float> radii;  // -1 while the new ball does not exist yet
  g.CountTicks();
  g.on_tick = [&](int) {
    const auto* ball = static_cast<const Sphere*>(g.form.Cube1->FindChild("Sphere73"));
    radii.push_back(ball == nullptr ? -1.0f : ball->Radius());
  };

  g.form.SpawnBalls();

  size_t attempts = 0;
  while (attempts < radii.size() && radii[attempts] == -1.0f) ++attempts;
  ASSERT_GE(attempts, 1u);
  ASSERT_EQ(radii.size(), attempts + 13 + 6);
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(radii[attempts + k], 0.04 * k, 1e-6);
  }
  for (size_t k = attempts + 13; k < radii.size(); ++k) EXPECT_EQ(radii[k], 0.48f);
  EXPECT_EQ(g.form.BallCount, 100);
}

TEST(SpawnBalls, EveryWaveOnAnEmptyBoardPlacesThreeGrownBallsOfTheSevenColours) {
  std::set<int32_t> codes;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Game g;
    g.host.seed = seed;
    g.StartEmpty();

    g.form.SpawnBalls();

    EXPECT_EQ(g.host.seed_requests, 1);
    ASSERT_EQ(g.form.Balls->size(), 3u);
    EXPECT_EQ(g.form.Score, 0);
    EXPECT_EQ(g.form.GameState, gsReady);
    EXPECT_EQ(g.Invariant(), "");  // names, centres, height 1.0 and colours
    for (const Sphere* ball : *g.form.Balls) EXPECT_EQ(ball->Radius(), 0.48f);
    for (int x = 1; x <= 10; ++x) {
      for (int z = 1; z <= 10; ++z) {
        if (g.form.Board[x][z] != 0) codes.insert(g.form.Board[x][z]);
      }
    }
  }
  // Ninety draws show all seven colours and never olive (8) or anything else.
  EXPECT_EQ(codes, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(SpawnBalls, EveryWaveReseedsFromTheHost) {
  Game a;
  Game b;
  a.StartEmpty();
  b.StartEmpty();
  a.form.SpawnBalls();
  b.form.SpawnBalls();
  EXPECT_EQ(a.form.Board, b.form.Board);  // same seed, same wave

  b.host.seed = a.host.seed + 1;
  a.form.SpawnBalls();
  b.form.SpawnBalls();
  EXPECT_EQ(a.host.seed_requests, 2);
  EXPECT_FALSE(a.form.Board == b.form.Board);
}

// The colour that a wave with the host's seed puts on the only free cell
// (10, 5) of a board: found by running that wave on a board where it can
// complete nothing.
int32_t ColourOfOnlyBall(uint32_t seed) {
  Game probe;
  probe.host.seed = seed;
  probe.StartEmpty();
  probe.FillPattern({{10, 5}});
  probe.form.SpawnBalls();
  return probe.form.Board[10][5];
}

TEST(SpawnBalls, ABallThatFillsTheLastCellAndCompletesARunLetsTheGameGoOn) {
  Game g;
  const int32_t colour = ColourOfOnlyBall(g.host.seed);
  g.StartEmpty();
  for (int x = 6; x <= 9; ++x) g.Put(x, 5, colour);
  g.FillPattern({{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}});
  ASSERT_EQ(g.form.BallCount, 99);

  g.form.SpawnBalls();

  EXPECT_EQ(g.form.Score, 5);
  EXPECT_EQ(g.form.BallCount, 95);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_FALSE(g.form.SpaceText6->Visible());
  EXPECT_EQ(g.Invariant(), "");
}

}  // namespace
}  // namespace velmoran
