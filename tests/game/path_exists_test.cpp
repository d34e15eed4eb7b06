// SPDX-License-Identifier: MIT
// Reachability: the pass-by-pass flood fill, where it finds its target, and
// how many message pumps it costs on the way.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;
using Cells = std::vector<std::pair<int, int>>;

struct SearchCase {
  const char* name;
  Cells balls;  // besides the travelling ball
  int source_x, source_z, target_x, target_z;
  bool reachable;
  int pumps;  // -1: not counted
};

// A game whose ticker is disabled, so that every pump counted is one of the
// search's own, with the travelling ball of `c` and its other balls.
struct SearchGame : Game {
  explicit SearchGame(const SearchCase& c) {
    form.GLCadencer1->SetEnabled(false);
    StartEmpty();
    Put(c.source_x, c.source_z, 1);
    for (const auto& b : c.balls) Put(b.first, b.second, 2);
  }
};

TEST(PathExists, FindsItsTargetInTheRightPassAfterTheRightPumps) {
  const SearchCase cases[] = {
      // From (5, 5) on an empty board. A step with the scan spreads in the same
      // pass, a step against it waits for the next; 100 pumps per whole pass.
      {"side neighbour, while the source is examined", {}, 5, 5, 6, 5, true, 44},
      {"with the scan to the edge, first pass", {}, 5, 5, 10, 5, true, 84},
      {"against the scan, fourth pass", {}, 5, 5, 1, 5, true, 314},
      {"the source itself, after 9 passes", {}, 5, 5, 5, 5, false, 900},
      {"X index 0, after 9 passes", {}, 5, 5, 0, 5, false, 900},
      {"Z index 0, after 9 passes", {}, 5, 5, 5, 0, false, 900},
      // The target found at the first examined cell costs no pump at all.
      {"first cell, no pump", {}, 1, 1, 2, 1, true, 0},
      {"walled-off corner", {{2, 1}, {1, 2}}, 5, 5, 1, 1, false, -1},
      {"walled-off cell in the middle", {{4, 8}, {6, 8}, {5, 7}, {5, 9}}, 5, 5, 5, 8, false, -1},
      {"occupied target", {{9, 9}}, 5, 5, 9, 9, false, -1},
      {"around a wall",
       {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}},
       5,
       1,
       7,
       1,
       true,
       -1},
      {"behind a full wall",
       {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}},
       5,
       1,
       7,
       1,
       false,
       -1},
      {"no diagonal steps", {{2, 1}, {1, 2}, {3, 2}, {2, 3}}, 2, 2, 1, 1, false, -1},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    SearchGame g(c);
    const int pumps_before = g.host.pumps;
    EXPECT_EQ(g.form.PathExists(static_cast<uint8_t>(c.source_x), static_cast<uint8_t>(c.source_z),
                                static_cast<uint8_t>(c.target_x), static_cast<uint8_t>(c.target_z)),
              c.reachable);
    if (c.pumps >= 0) {
      EXPECT_EQ(g.host.pumps - pumps_before, c.pumps);
    }
  }
}

TEST(PathExists, BoardChangesDuringItsPumpsDoNotChangeTheAnswer) {
  struct Case {
    const char* name;
    Cells balls;
    Cells changed_cells;  // filled (when free) or emptied (when occupied) at the first pump
    int target_x, target_z;
    bool reachable;
  };
  const Case cases[] = {
      {"walled off while searching", {}, {{1, 2}, {2, 1}}, 1, 1, true},
      {"wall taken away while searching", {{1, 2}, {2, 1}}, {{1, 2}, {2, 1}}, 1, 1, false},
      {"target taken while searching", {}, {{1, 1}}, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.form.GLCadencer1->SetEnabled(false);
    g.StartEmpty();
    g.Put(5, 5, 1);
    for (const auto& b : c.balls) g.Put(b.first, b.second, 2);
    BoardGrid original = g.form.Board;
    bool changed = false;
    g.host.on_pump = [&] {
      if (changed) return;
      changed = true;
      for (const auto& cell : c.changed_cells) {
        int32_t& code = g.form.Board[cell.first][cell.second];
        code = code == 0 ? 3 : 0;
      }
    };
    EXPECT_EQ(
        g.form.PathExists(5, 5, static_cast<uint8_t>(c.target_x), static_cast<uint8_t>(c.target_z)),
        c.reachable);
    EXPECT_TRUE(changed);
    g.host.on_pump = nullptr;
    g.form.Board = original;
  }
}

}  // namespace
}  // namespace velmoran
