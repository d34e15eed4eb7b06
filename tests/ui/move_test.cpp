// SPDX-License-Identifier: MIT
// The move and the restart, driven through clicks on the scripted view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;
using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Clicks the ball at `source` to select it.
Sphere* SelectAt(Game& g, Cell source) {
  // Leaves the cursor keys out of it: the ball is picked through the same click path as the
  // player's. The result is whatever the form holds selected after that click.
  g.Click(g.AimAtBall(source.first, source.second));
  return g.form.SelectedBall;
}

// Each case selects the ball at (3, 7), clicks one unusable point of the box and expects board,
// selection, state and name to be as they were before that click.
TEST(Move, ClicksThatNameNoFreeReachableCellAreIgnored) {
  struct Case {
    const char* name;
    Vec3 point;
    Cells walls;
  };
  const float x3 = static_cast<float>(XCentres[3]);
  const float z7 = static_cast<float>(ZCentres[7]);
  // The nextafter point is the next float past kFrontmostTarget towards 8, so it probes the edge
  // itself. In the last case the corner (1, 1) has just two side neighbours, (2, 1) and (1, 2).
  // With both taken it is closed, although the diagonal cell (2, 2) is free.
  const Case cases[] = {
      {"gap between X bands", {6.02f, 0.5f, z7}, {}},
      {"gap between Z bands", {x3, 0.5f, -6.1f}, {}},
      {"beyond the front edge of band 10",
       {x3, 0.5f, std::nextafter(static_cast<float>(kFrontmostTarget), 8.0f)},
       {}},
      {"front face of the box", {x3, 0.2f, 7.5f}, {}},
      {"occupied cell",
       {static_cast<float>(XCentres[8]), 0.5f, static_cast<float>(ZCentres[2])},
       {}},
      {"its own cell", {x3, 0.5f, z7}, {}},
      {"walled-off cell",
       {static_cast<float>(XCentres[1]), 0.5f, static_cast<float>(ZCentres[1])},
       {{2, 1}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    g.Put(3, 7, 2);
    g.Put(8, 2, 5);
    for (const Cell& w : c.walls) g.Put(w.first, w.second, 6);
    Sphere* ball = SelectAt(g, {3, 7});
    // Taken after the selecting click, so the comparison below covers the second click alone.
    const BoardGrid board = g.form.Board;

    // Aims at a raw point of the box, since several of these points belong to no cell.
    g.Click(g.host.viewer.Aim("Cube1", c.point));

    EXPECT_TRUE(g.form.Board == board);
    EXPECT_EQ(g.form.SelectedBall, ball);
    EXPECT_EQ(g.form.GameState, gsSelected);
    EXPECT_EQ(ball->Name(), "Sphere37");
    EXPECT_EQ(g.Invariant(), "");
    // Still bouncing: two ticks never leave a bouncing ball where it was.
    const float y = ball->Position().y;
    // One tick would not do, because at either end of the bounce a tick just turns the direction.
    // From rest at 1.0 the first tick leaves the height alone and the second lifts it to 1.01.
    g.Tick();
    g.Tick();
    EXPECT_NE(ball->Position().y, y);
  }
}

TEST(Move, AFreeSideNeighbourIsAlwaysReached) {
  struct Case {
    Cell source;
    Cell target;
    bool full_board;  // every other cell taken
  };
  const Case cases[] = {
      {{3, 7}, {2, 7}, false},    {{3, 7}, {4, 7}, false},    {{3, 7}, {3, 6}, false},
      {{3, 7}, {3, 8}, false},    {{1, 1}, {2, 1}, false},    {{1, 1}, {1, 2}, false},
      {{10, 10}, {9, 10}, false}, {{10, 10}, {10, 9}, false}, {{5, 5}, {5, 4}, true},
      {{5, 5}, {6, 5}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.source.first) + ", " + std::to_string(c.source.second) +
                 ") to (" + std::to_string(c.target.first) + ", " +
                 std::to_string(c.target.second) + ")");
    Game g;
    g.StartEmpty();
    const int32_t code = Game::PatternCode(c.source.first, c.source.second);
    Sphere* ball = g.Put(c.source.first, c.source.second, code);
    // The source is skipped because its ball already stands there, the target because it must stay
    // free. The ball gets the pattern's own code for its cell, so it fits in with the rest.
    if (c.full_board) g.FillPattern({c.source, c.target});
    SelectAt(g, c.source);

    g.Click(g.AimAtCell(c.target.first, c.target.second));

    EXPECT_EQ(g.form.Board[c.target.first][c.target.second], code);
    EXPECT_EQ(ball->Name(), BallName(static_cast<uint8_t>(c.target.first),
                                     static_cast<uint8_t>(c.target.second)));
    EXPECT_EQ(g.Invariant(), "");
  }
}

TEST(Move, TheBallTakesTheNameAndCentreOfItsNewCell) {
  Game g;
  g.StartEmpty();
  Sphere* ball = g.Put(3, 7, 2);
  SelectAt(g, {3, 7});
  // Five ticks bring the ball to about 1.04: one to turn, four steps of 0.01. The height of 1.0
  // expected below therefore shows that the move put it back.
  for (int i = 0; i < 5; ++i) g.Tick();  // in mid-bounce
  // Seen at the move's own frame step, before the wave that follows.
  bool seen = false;
  // Counting starts after the five ticks above, so tick 1 is the first one inside the move.
  g.CountTicks();
  g.on_tick = [&](int tick) {
    if (tick != 1) return;
    seen = true;
    // The name is the column followed by the row without a separator: (10, 1) gives 101, while (1,
    // 10) would give 110.
    EXPECT_EQ(ball->Name(), "Sphere101");
    EXPECT_EQ(ball->Position(), (Vec3{6.6f, 1.0f, -6.8f}));
    EXPECT_EQ(g.form.Board[10][1], 2);
    EXPECT_EQ(g.form.Board[3][7], 0);
    EXPECT_EQ(g.form.Cube1->FindChild("Sphere37"), nullptr);
    EXPECT_EQ(g.form.SelectedBall, nullptr);
    // The selection is already dropped at this point, but the state changes later; code running in
    // this tick sees gsSelected with no selected ball.
    EXPECT_EQ(g.form.GameState, gsSelected);
    EXPECT_EQ(g.Invariant(), "");
  };

  g.Click(g.AimAtCell(10, 1));

  // Without this check, a hook that never ran would let its expectations pass unnoticed.
  EXPECT_TRUE(seen);
  EXPECT_EQ(ball->Name(), "Sphere101");
  EXPECT_EQ(g.Invariant(), "");
}

// Four balls of code 3 wait at (1, 9) to (4, 9), and the fifth arrives from (5, 1). Of six balls
// five go, which leaves the one at (9, 9); a count of 1 also shows that no wave came.
TEST(Move, AMoveThatCompletesARunScoresItAndAddsNoBalls) {
  Game g;
  g.StartEmpty();
  for (int x = 1; x <= 4; ++x) g.Put(x, 9, 3);
  g.Put(5, 1, 3);
  g.Put(9, 9, 1);
  SelectAt(g, {5, 1});

  g.Click(g.AimAtCell(5, 9));

  EXPECT_EQ(g.form.Score, 5);
  EXPECT_EQ(g.form.SpaceText5->Text(), "5");
  EXPECT_EQ(g.form.BallCount, 1);
  // With no wave to set gsReady, gsMoved is the state the form rests in, and it must accept a
  // selection too.
  EXPECT_EQ(g.form.GameState, gsMoved);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.Invariant(), "");
  // The next ball can be selected at once.
  SelectAt(g, {9, 9});
  EXPECT_EQ(g.form.GameState, gsSelected);
}

TEST(Move, AMoveThatCompletesNothingBringsAWave) {
  struct Case {
    const char* name;
    Cells free_cells;  // besides the source, on a board otherwise full
    bool full;
    Cell source;
    Cell target;
    int added;
    uint8_t state;
  };
  // The vacated source counts as free for the wave. With (10, 8) to (10, 10) free, the move from
  // (10, 7) to (10, 8) leaves (10, 7), (10, 9) and (10, 10), so three balls fit and fill the
  // board. With two cells free, only two balls fit.
  const Case cases[] = {
      {"sparse board", {}, false, {3, 7}, {3, 8}, 3, gsReady},
      {"three cells free", {{10, 8}, {10, 9}, {10, 10}}, true, {10, 7}, {10, 8}, 3, gsGameOver},
      {"two cells free", {{10, 9}, {10, 10}}, true, {10, 8}, {10, 9}, 2, gsGameOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    g.Put(c.source.first, c.source.second, Game::PatternCode(c.source.first, c.source.second));
    if (c.full) {
      Cells skip = c.free_cells;
      skip.push_back(c.source);
      g.FillPattern(skip);
    }
    // A move without a run keeps the count, so the difference is the wave's doing.
    const int before = g.form.BallCount;
    SelectAt(g, c.source);

    g.Click(g.AimAtCell(c.target.first, c.target.second));

    EXPECT_EQ(g.form.Score, 0);
    EXPECT_EQ(g.form.BallCount, before + c.added);
    EXPECT_EQ(g.form.GameState, c.state);
    EXPECT_EQ(g.form.SpaceText6->Visible(), c.state == gsGameOver);
    EXPECT_EQ(g.Invariant(), "");
  }
}

TEST(Restart, ShowsTheOldScoreUntilTheNewBallsHaveGrown) {
  Game g;
  g.StartEmpty();
  g.FillPattern({});
  g.form.Score = 42;
  g.form.SpaceText5->SetText("42");
  // On a full board the wave has no cell to fill and ends the game, which brings up the restart
  // text clicked below.
  g.form.SpawnBalls();
  ASSERT_EQ(g.form.GameState, gsGameOver);
  ASSERT_TRUE(g.form.SpaceText6->Visible());
  std::vector<std::string> shown;
  // Hooked in after that wave, so that just the restart's ticks are recorded.
  g.CountTicks();
  g.on_tick = [&](int) {
    shown.push_back(g.form.SpaceText5->Text() + "/" + std::to_string(g.form.Score));
    EXPECT_EQ(g.form.GameState, gsSpawning);
    EXPECT_FALSE(g.form.SpaceText6->Visible());
  };

  g.Click(g.host.viewer.Aim("SpaceText6"));

  // Also keeps the loop below from passing on an empty list.
  ASSERT_GE(shown.size(), 60u);
  for (const std::string& s : shown) EXPECT_EQ(s, "42/42");
  EXPECT_EQ(g.form.SpaceText5->Text(), "0");
  EXPECT_EQ(g.form.Score, 0);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_EQ(g.form.BallCount, 3);
  // The old balls must be gone from the scene as well as from the board and the count.
  EXPECT_EQ(g.form.Cube1->Children().size(), 2u + 3u);  // camera, grid and the new balls
  EXPECT_EQ(g.Invariant(), "");
}

}  // namespace
}  // namespace velmoran
