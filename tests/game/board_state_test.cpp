// SPDX-License-Identifier: MIT
// Board state: the grid, the naming rule, ClearBoard and the invariant check
// that the other tests lean on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "fake_host.h"
#include "game/color_of.h"

namespace velmoran {
namespace {

using fakes::Game;

TEST(BoardState, ClearBoardEmptiesBoardAndBallCountOnly) {
  Game g;
  g.StartEmpty();
  Sphere* a = g.Put(1, 10, 3);
  g.Put(10, 1, 5);
  // Each field gets a value StartEmpty does not leave (null, gsReady, score 0), so a ClearBoard
  // that also reset it would be noticed.
  g.form.SelectedBall = a;
  g.form.GameState = gsMoved;
  g.form.BounceUp = true;
  g.form.Score = 17;

  g.form.ClearBoard();

  EXPECT_EQ(g.form.Board, BoardGrid());
  EXPECT_EQ(g.form.BallCount, 0);
  EXPECT_EQ(g.form.SelectedBall, a);
  EXPECT_EQ(g.form.GameState, gsMoved);
  EXPECT_TRUE(g.form.BounceUp);
  EXPECT_EQ(g.form.Score, 17);
  // Both spheres outlive the clearing, in the list and under Cube1. Board and objects therefore
  // disagree after ClearBoard until the caller deals with the balls.
  ASSERT_EQ(g.form.Balls->size(), 2u);
  EXPECT_EQ(g.form.Cube1->FindChild("Sphere110"), a);
  EXPECT_NE(g.form.Cube1->FindChild("Sphere101"), nullptr);
}

// The names are written out on purpose: the layout's objects and the pointer
// dispatch know the balls by them.
TEST(BoardState, EveryCellHasItsOwnName) {
  // The coordinates are joined without a separator. On a 1 to 10 grid this stays unambiguous
  // because no coordinate starts with 0: "110" can only be 1,10 and "101" only 10,1.
  EXPECT_EQ(BallName(3, 7), "Sphere37");
  EXPECT_EQ(BallName(1, 10), "Sphere110");
  EXPECT_EQ(BallName(10, 1), "Sphere101");
  EXPECT_EQ(BallName(10, 10), "Sphere1010");
  std::set<std::string> names;
  for (uint8_t x = 1; x <= 10; ++x) {
    for (uint8_t z = 1; z <= 10; ++z) names.insert(BallName(x, z));
  }
  // The set drops duplicates, so 100 entries mean that no two cells share a name.
  EXPECT_EQ(names.size(), 100u);
}

TEST(BoardState, BallNamesAreTheNamesWithTheBallPrefix) {
  // Only the prefix counts: a bare "Sphere" or a suffix that is no cell passes too, so a true
  // result does not prove that a cell exists.
  for (const char* name : {"Sphere37", "Sphere1010", "Sphere", "SphereX"})
    EXPECT_TRUE(IsBallName(name)) << name;
  for (const char* name : {"Sphe", "", "sphere37", "Cube1", "SpaceText1", "XSphere37"})
    EXPECT_FALSE(IsBallName(name)) << name;
}

TEST(BoardState, CellsAreIndexedOneToTenAndCheckedOutside) {
  BoardGrid board;
  board[1][10] = 4;
  board[10][1] = 6;
  EXPECT_EQ(board[1][10], 4);
  EXPECT_EQ(board[10][1], 6);
  EXPECT_EQ(board[10][10], 0);
  // Both index levels check their range: a bad x throws before any z is given, and a valid row
  // still rejects z 0 and 11.
  EXPECT_THROW(board[0], std::out_of_range);
  EXPECT_THROW(board[11], std::out_of_range);
  EXPECT_THROW(board[5][0], std::out_of_range);
  EXPECT_THROW(board[5][11], std::out_of_range);
}

// The check must catch each kind of break, or the tests that rely on it
// prove nothing.
TEST(BoardInvariant, ReportsEveryKindOfBreak) {
  struct Case {
    const char* name;
    // Applied to a board holding code 2 on (3, 7), which is Balls->at(0), and code 5 on (10, 1),
    // which is Balls->at(1).
    std::function<void(Game&)> change;
    bool holds;
  };
  const Case cases[] = {
      {"untouched", [](Game&) {}, true},
      {"selected ball bouncing",
       [](Game& g) {
         g.form.SelectedBall = g.form.Balls->at(0);
         g.form.SelectedBall->SetY(1.2f);
       },
       true},
      {"selected ball above its bounce",
       [](Game& g) {
         g.form.SelectedBall = g.form.Balls->at(0);
         // The next float above the limit, so the check has to be exact at its upper bound.
         g.form.SelectedBall->SetY(std::nextafter(kHighestBounce, 2.0f));
       },
       false},
      {"resting ball lifted", [](Game& g) { g.form.Balls->at(0)->SetY(1.2f); }, false},
      {"ball off its centre", [](Game& g) { g.form.Balls->at(1)->SetX(6.5f); }, false},
      {"ball renamed", [](Game& g) { g.form.Balls->at(0)->SetName("Sphere55"); }, false},
      {"wrong colour", [](Game& g) { g.form.Balls->at(0)->SetDiffuse(DiffuseOf(ColorOf(1))); },
       false},
      {"code without a ball", [](Game& g) { g.form.Board[5][5] = 2; }, false},
      {"olive code stored",
       [](Game& g) {
         // Cell and ball colour change together and still agree, leaving the code 8 itself, one
         // past the seven ball colours, as the only break.
         g.form.Board[3][7] = 8;
         g.form.Balls->at(0)->SetDiffuse(DiffuseOf(ColorOf(8)));
       },
       false},
      {"ball count off", [](Game& g) { g.form.BallCount = 3; }, false},
      {"cell emptied under its ball",
       [](Game& g) {
         g.form.Board[3][7] = 0;
         // The count drops from 2 to 1 along with the emptied cell, so a wrong count cannot be
         // what gets reported.
         --g.form.BallCount;
       },
       false},
      {"object not listed", [](Game& g) { g.form.Balls->pop_back(); }, false},
      {"destroyed object still listed",
       [](Game& g) { g.form.Cube1->DestroyChild(g.form.Balls->at(1)); }, false},
      {"selected ball not listed",
       [](Game& g) {
         // Static, because the form keeps the pointer after this lambda returns and the invariant
         // is checked later.
         static Sphere stray;
         g.form.SelectedBall = &stray;
       },
       false},
      {"stray sphere on the board",
       [](Game& g) { g.form.Cube1->AddChild(std::make_unique<Sphere>()); }, false},
      {"list released, objects left", [](Game& g) { g.form.Balls.reset(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for every case keeps one break from carrying over into the next.
    Game g;
    g.StartEmpty();
    g.Put(3, 7, 2);
    g.Put(10, 1, 5);
    c.change(g);
    EXPECT_EQ(g.Invariant().empty(), c.holds) << g.Invariant();
  }
}

}  // namespace
}  // namespace velmoran
