// SPDX-License-Identifier: MIT
// Run detection and removal: one table of boards, each with its pivot, what
// it scores, what stays on the board and how many frame steps it takes.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;
using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Both codes are non-zero, since zero marks an empty cell, and they differ so that a kOther ball
// can interrupt or border a run.
constexpr int32_t kRun = 4;    // the colour of the runs
constexpr int32_t kOther = 6;  // another colour

// Steps from (x, z) by (dx, dz): Line(1, 10, 1, -1, 10) goes from (1, 10) down to (10, 1). Nothing
// is clipped, so the caller must keep the whole line within 1 to 10.
Cells Line(int x, int z, int dx, int dz, int count) {
  Cells cells;
  for (int k = 0; k < count; ++k) cells.push_back({x + k * dx, z + k * dz});
  return cells;
}

// The set drops cells that lines share, so that no cell gets two balls. Two lines of five crossing
// at (5, 5) give 9 cells, not 10.
Cells Join(std::vector<Cells> parts) {
  std::set<Cell> unique;
  for (const Cells& p : parts) unique.insert(p.begin(), p.end());
  return Cells(unique.begin(), unique.end());
}

struct RunCase {
  const char* name;
  Cells run_colour;  // balls of the run colour, the pivot among them
  Cells other_colour;
  Cell pivot;
  // Added to the starting score, one point for each distinct ball removed; a ball shared by
  // several runs counts once.
  int points;
  Cells removed;
  // The expected values come to 6 plus the length of each removed run: 5 while counting, one per
  // cell of a run, one at the end. Five balls give 11. Crossing runs pay for the pivot once per
  // run, so two runs of five give 6 + 10 = 16 although only 9 balls go.
  int frame_steps;
};

// Five connected balls of one colour through the pivot are the least that is removed; four stay,
// even with four more beyond a gap or another colour.
TEST(CheckRuns, RemovesEveryRunThroughThePivotAndScoresIt) {
  const RunCase cases[] = {
      {"four in a row", Line(3, 4, 1, 0, 4), {}, {6, 4}, 0, {}, 6},
      {"five on the low X edge, along Z",
       Line(1, 1, 0, 1, 5),
       {},
       {1, 1},
       5,
       Line(1, 1, 0, 1, 5),
       11},
      {"five on the high edges, along X",
       Line(6, 10, 1, 0, 5),
       {},
       {10, 10},
       5,
       Line(6, 10, 1, 0, 5),
       11},
      {"five at Z 1, along X", Line(2, 1, 1, 0, 5), {}, {4, 1}, 5, Line(2, 1, 1, 0, 5), 11},
      {"a row of ten", Line(1, 3, 1, 0, 10), {}, {4, 3}, 10, Line(1, 3, 1, 0, 10), 16},
      {"six along Z", Line(7, 2, 0, 1, 6), {}, {7, 4}, 6, Line(7, 2, 0, 1, 6), 12},
      {"the rising long diagonal", Line(1, 1, 1, 1, 10), {}, {5, 5}, 10, Line(1, 1, 1, 1, 10), 16},
      {"the falling long diagonal",
       Line(1, 10, 1, -1, 10),
       {},
       {1, 10},
       10,
       Line(1, 10, 1, -1, 10),
       16},
      {"pivot in the middle", Line(2, 7, 1, 0, 5), {}, {4, 7}, 5, Line(2, 7, 1, 0, 5), 11},
      {"another colour ends the run",
       Join({Line(1, 2, 1, 0, 4), Line(6, 2, 1, 0, 4)}),
       {{5, 2}},
       {3, 2},
       0,
       {},
       6},
      {"a gap ends the run",
       Join({Line(1, 5, 1, 0, 4), Line(6, 5, 1, 0, 4)}),
       {},
       {4, 5},
       0,
       {},
       6},
      {"other colours around a run stay",
       Line(3, 6, 0, 1, 5),
       {{3, 5}, {4, 6}, {2, 7}},
       {3, 8},
       5,
       Line(3, 6, 0, 1, 5),
       11},
      {"two runs crossing at the pivot",
       Join({Line(3, 5, 1, 0, 5), Line(3, 3, 1, 1, 5)}),
       {},
       {5, 5},
       9,
       Join({Line(3, 5, 1, 0, 5), Line(3, 3, 1, 1, 5)}),
       16},
      {"runs in all four directions",
       Join({Line(3, 5, 1, 0, 5), Line(5, 3, 0, 1, 5), Line(3, 3, 1, 1, 5), Line(3, 7, 1, -1, 5)}),
       {},
       {5, 5},
       17,
       Join({Line(3, 5, 1, 0, 5), Line(5, 3, 0, 1, 5), Line(3, 3, 1, 1, 5), Line(3, 7, 1, -1, 5)}),
       26},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    // A non-zero start shows that points are added rather than assigned, and the stale text shows
    // that the label is rewritten even when nothing is scored.
    g.form.Score = 30;
    g.form.SpaceText5->SetText("stale");
    for (const Cell& b : c.run_colour) g.Put(b.first, b.second, kRun);
    for (const Cell& b : c.other_colour) g.Put(b.first, b.second, kOther);
    std::set<Cell> expected_left(c.run_colour.begin(), c.run_colour.end());
    expected_left.insert(c.other_colour.begin(), c.other_colour.end());
    for (const Cell& r : c.removed) expected_left.erase(r);
    // Counting begins after the balls are placed, so the total covers the run check alone.
    g.CountTicks();

    g.form.CheckRuns(static_cast<uint8_t>(c.pivot.first), static_cast<uint8_t>(c.pivot.second));

    EXPECT_EQ(g.form.Score, 30 + c.points);
    EXPECT_EQ(g.form.SpaceText5->Text(), std::to_string(30 + c.points));
    EXPECT_EQ(g.ticks, c.frame_steps);
    // Rebuilt from the cell codes only; the Invariant call below then checks that the ball objects
    // agree with them.
    std::set<Cell> left;
    for (int x = 1; x <= 10; ++x) {
      for (int z = 1; z <= 10; ++z) {
        if (g.form.Board[x][z] != 0) left.insert({x, z});
      }
    }
    EXPECT_EQ(left, expected_left);
    EXPECT_EQ(g.Invariant(), "");
  }
}

// Between a ball's removal and the clearing of its cell the run check takes a
// frame step; the cell is still coloured then, but has no object.
TEST(CheckRuns, EmptiesEachCellTogetherWithItsBall) {
  Game g;
  g.StartEmpty();
  for (const Cell& b : Line(2, 4, 1, 0, 5)) g.Put(b.first, b.second, kRun);
  std::vector<std::pair<int32_t, bool>> seen;  // cell (3, 4) and its object at each step
  g.CountTicks();
  // The hook runs at the start of each ticker step, so it records what a frame taken in the middle
  // of the check would find.
  g.on_tick = [&](int) {
    seen.push_back({g.form.Board[3][4], g.form.Cube1->FindChild("Sphere34") != nullptr});
  };

  g.form.CheckRuns(2, 4);

  // Eleven steps for a run of five. The pair turns from coloured with a ball to empty without one
  // at the seventh step, and no step sees one half changed without the other.
  const std::vector<std::pair<int32_t, bool>> expected = {
      {kRun, true}, {kRun, true}, {kRun, true}, {kRun, true}, {kRun, true},  // counting
      {kRun, true},                                                          // (2, 4) removed
      {0, false},                                                            // (3, 4) removed
      {0, false},   {0, false},   {0, false},                                // the rest
      {0, false},                                                            // the end
  };
  EXPECT_EQ(seen, expected);
}

// The selection must survive the removal of another ball and become null only when its own ball
// goes, or it would point to a removed object.
TEST(RemoveBall, ClearsTheSelectionOfTheBallItRemovesAndIgnoresAnEmptyCell) {
  Game g;
  g.StartEmpty();
  Sphere* selected = g.Put(4, 4, 2);
  g.Put(5, 5, 2);
  g.form.SelectedBall = selected;
  g.CountTicks();

  g.form.RemoveBall(6, 6);  // empty
  EXPECT_EQ(g.form.BallCount, 2);
  EXPECT_EQ(g.form.Score, 0);

  g.form.RemoveBall(5, 5);
  EXPECT_EQ(g.form.SelectedBall, selected);
  g.form.RemoveBall(4, 4);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.BallCount, 0);
  // One point for each of the two balls; the call on the empty cell scored nothing.
  EXPECT_EQ(g.form.Score, 2);
  EXPECT_TRUE(g.form.Balls->empty());
  // Three calls, three steps, the one on the empty cell included. This fits the crossing runs
  // above, where the pivot is already empty when the second run reaches it.
  EXPECT_EQ(g.ticks, 3);
  // Each cell is emptied with its ball, before the frame step.
  EXPECT_EQ(g.form.Board[4][4], 0);
  EXPECT_EQ(g.form.Board[5][5], 0);
  EXPECT_EQ(g.Invariant(), "");
}

}  // namespace
}  // namespace velmoran
