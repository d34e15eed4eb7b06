// SPDX-License-Identifier: MIT
// Moves and restarts nested in a run check: a fast player's click lands in
// one of its frame steps. The run check must leave the board and the ball
// objects in agreement, stop when the game under it is replaced or ended, and
// the restart text must stay tied to a finished game.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;

constexpr int32_t kRun = 4;    // the colour of the runs
constexpr int32_t kOther = 6;  // another colour

// Two runs of five cross at the pivot (5, 5): along X from (1, 5), along Z
// from (5, 1). The first removes the pivot's ball at frame step 10 (one step
// before the count, four while counting, five removals); the second reaches
// the pivot, already empty, at step 15. A ball of another colour at (5, 7)
// is moved onto the pivot by a nested move at the given step, once the pivot
// is empty: it stays there, with its cell, and the run check scores 9.
TEST(NestedMoves, ABallMovedOntoAnEmptiedCellOfTheRunCheckStays) {
  struct Case {
    const char* name;
    int step;  // the frame step in whose pump the move lands
  };
  const Case cases[] = {
      {"between the pivot's two removals", 12},
      {"during the second removal of the pivot", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    for (int k = 1; k <= 4; ++k) {
      g.Put(k, 5, kRun);
      g.Put(5, k, kRun);
    }
    g.Put(5, 5, kRun);
    Sphere* mover = g.Put(5, 7, kOther);
    g.CountTicks();
    g.on_tick = [&](int tick) {
      if (tick != c.step) return;
      g.PostClick(g.AimAtBall(5, 7));
      g.PostClick(g.AimAtCell(5, 5));
    };

    g.form.CheckRuns(5, 5);

    EXPECT_EQ(g.form.Board[5][5], kOther);
    EXPECT_EQ(mover->Name(), "Sphere55");
    EXPECT_EQ(g.form.Score, 9);
    EXPECT_EQ(g.Invariant(), "");
    EXPECT_TRUE(g.host.reports.empty());
  }
}

// Where the restart's wave puts its balls: the same seed on an empty board
// always draws the same cells.
std::vector<std::pair<int, int>> CellsOfAFirstWave() {
  Game probe;
  probe.StartEmpty();
  probe.form.SpawnBalls();
  std::vector<std::pair<int, int>> cells;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      if (probe.form.Board[x][z] != 0) cells.push_back({x, z});
    }
  }
  return cells;
}

// A restart clicked during a run check, with the restart text up. The run
// lies across a cell that the restart's wave fills, so a run check that went
// on over the new board would remove that new ball and score it.
TEST(NestedMoves, ARestartDuringARunCheckStopsIt) {
  const std::vector<std::pair<int, int>> wave = CellsOfAFirstWave();
  ASSERT_EQ(wave.size(), 3u);
  const int x0 = wave[0].first <= 6 ? wave[0].first : 6;
  const int z = wave[0].second;
  struct Case {
    const char* name;
    int step;
  };
  const Case cases[] = {
      {"while counting", 3},
      {"at the first removal", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    for (int k = 0; k < 5; ++k) g.Put(x0 + k, z, kRun);
    g.form.SpaceText6->SetVisible(true);
    g.CountTicks();
    g.on_tick = [&](int tick) {
      if (tick == c.step) g.PostClick(g.host.viewer.Aim("SpaceText6"));
    };

    g.form.CheckRuns(static_cast<uint8_t>(x0), static_cast<uint8_t>(z));

    EXPECT_EQ(g.form.BallCount, 3);
    EXPECT_EQ(g.form.Score, 0);
    EXPECT_NE(g.form.Board[wave[0].first][wave[0].second], 0);
    EXPECT_EQ(g.form.GameState, gsReady);
    EXPECT_FALSE(g.form.SpaceText6->Visible());
    EXPECT_EQ(g.Invariant(), "");
  }
}

// A full board but for (1, 1), (2, 1) and (5, 10); four balls of the run
// colour on (1..4, 10) and one on (5, 9). Moving that one to (5, 10)
// completes a run. While its run check counts, a nested move of (3, 1) to (2, 1)
// completes nothing and brings a wave, which fills the three free cells
// (1, 1), (3, 1) and (5, 9): the game is over. The outer run check must stop
// there: the run stays, the game stays over with the restart text.
TEST(NestedMoves, AWaveThatEndsTheGameStopsTheMoveAroundIt) {
  for (int step : {3, 5, 6}) {
    SCOPED_TRACE(step);
    Game g;
    g.StartEmpty();
    g.FillPattern({{1, 1}, {2, 1}, {5, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 9}});
    for (int x = 1; x <= 4; ++x) g.Put(x, 10, kRun);
    g.Put(5, 9, kRun);
    ASSERT_EQ(g.Invariant(), "");
    g.Click(g.AimAtBall(5, 9));
    g.CountTicks();
    g.on_tick = [&](int tick) {
      if (tick != step) return;
      g.PostClick(g.AimAtBall(3, 1));
      g.PostClick(g.AimAtCell(2, 1));
    };

    g.Click(g.AimAtCell(5, 10));

    EXPECT_EQ(g.form.Board[2][1], Game::PatternCode(3, 1));  // the nested move was made
    EXPECT_EQ(g.form.BallCount, 100);
    EXPECT_EQ(g.form.Score, 0);
    EXPECT_EQ(g.form.GameState, gsGameOver);
    EXPECT_TRUE(g.form.SpaceText6->Visible());
    EXPECT_EQ(g.Invariant(), "");
    EXPECT_TRUE(g.host.reports.empty());
  }
}

}  // namespace
}  // namespace velmoran
