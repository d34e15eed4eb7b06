// SPDX-License-Identifier: MIT
// The keyboard cursor on the form with the scripted host: where its keys
// take it (the board's edges, the controls above the board), what its act
// does where it stands (as a click there does, guards included), what it
// says, and that it neither exists nor answers where it should not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "form/game_keys.h"
#include "game/expect_released.h"
#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::ExpectReleasedOnce;
using fakes::Game;

constexpr int kAct = kCursorActKeys[0];

// One press and release of `vk`, each seen by a tick of its own.
void Press(Game& g, int vk, int times = 1) {
  for (int i = 0; i < times; ++i) {
    g.host.keys.KeyDown(vk);
    g.Tick();
    g.host.keys.KeyUp(vk);
    g.Tick();
  }
}

LineGrid* Frame(Game& g) {
  return dynamic_cast<LineGrid*>(g.form.GLScene1->FindChild("KeyCursor1"));
}

// Where the frame stands, as a cell "(x, z)" or the name of the text it
// surrounds; "hidden" or "none" when it is not shown.
std::string FrameSpot(Game& g) {
  LineGrid* frame = Frame(g);
  if (frame == nullptr) return "none";
  if (!frame->Visible()) return "hidden";
  const Vec3 p = frame->Position();
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      if (std::abs(p.x - XCentres[x]) < 1e-4 && std::abs(p.z - ZCentres[z]) < 1e-4) {
        return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
      }
    }
  }
  for (SpaceText* text : {g.form.SpaceText1, g.form.SpaceText2, g.form.SpaceText6}) {
    const Vec3 t = text->Position();
    if (std::abs(p.x - t.x) + std::abs(p.y - t.y) + std::abs(p.z - t.z) < 0.2) return text->Name();
  }
  return "elsewhere";
}

std::string LastSaid(Game& g) {
  return g.host.announcements.empty() ? "" : g.host.announcements.back();
}

bool Said(Game& g, const std::string& text) {
  const auto& said = g.host.announcements;
  return std::find(said.begin(), said.end(), text) != said.end();
}

void EndGame(Game& g) {
  g.form.SpaceText6->SetVisible(true);
  g.form.GameState = gsGameOver;
}

TEST(KeyboardCursor, KeysMoveItCellByCellStopAtTheEdgesAndReachTheControls) {
  struct Key {
    int vk;
    int times;
  };
  struct Case {
    const char* name;
    bool game_over;
    std::vector<Key> keys;
    std::string spot;
    std::string said;
  };
  const int W = kCursorBackKey, A = kCursorLeftKey, S = kCursorFrontKey, D = kCursorRightKey;
  const Case cases[] = {
      {"the first key only shows it, in the middle",
       false,
       {{D, 1}},
       "(5, 5)",
       "column 5, row 5: free"},
      {"left stops at the left edge", false, {{D, 1}, {A, 6}}, "(1, 5)", "column 1, row 5: free"},
      {"right stops at the right edge",
       false,
       {{D, 1}, {D, 7}},
       "(10, 5)",
       "column 10, row 5: free"},
      {"front stops at the front edge",
       false,
       {{S, 1}, {S, 7}},
       "(5, 10)",
       "column 5, row 10: free"},
      {"back from row 1 reaches the minimize symbol",
       false,
       {{W, 1}, {W, 5}},
       "SpaceText2",
       "Minimize the window"},
      {"back stops at the symbols", false, {{W, 1}, {W, 7}}, "SpaceText2", "Minimize the window"},
      {"right runs on to the close symbol, and no further",
       false,
       {{W, 6}, {D, 2}},
       "SpaceText1",
       "Close the game"},
      {"left comes back to minimize",
       false,
       {{W, 6}, {D, 1}, {A, 2}},
       "SpaceText2",
       "Minimize the window"},
      {"front from a symbol comes down to the cell it left",
       false,
       {{W, 1}, {A, 2}, {W, 5}, {S, 1}},
       "(3, 1)",
       "column 3, row 1: free"},
      {"game over: back from row 1 reaches the restart text",
       true,
       {{W, 6}},
       "SpaceText6",
       "S t a r t now: starts a new game"},
      {"game over: back from the restart text reaches minimize",
       true,
       {{W, 7}},
       "SpaceText2",
       "Minimize the window"},
      {"game over: front from a symbol comes to the restart text",
       true,
       {{W, 7}, {D, 1}, {S, 1}},
       "SpaceText6",
       "S t a r t now: starts a new game"},
      {"game over: front from the restart text comes to the cell",
       true,
       {{W, 7}, {S, 2}},
       "(5, 1)",
       "column 5, row 1: free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    if (c.game_over) EndGame(g);
    for (const Key& key : c.keys) Press(g, key.vk, key.times);
    EXPECT_EQ(FrameSpot(g), c.spot);
    EXPECT_EQ(LastSaid(g), c.said);
  }
}

TEST(KeyboardCursor, ItSaysWhatStandsOnTheCell) {
  Game g;
  g.StartEmpty();
  Sphere* red = g.Put(6, 5, 1);
  g.Put(7, 5, 3);
  Press(g, kCursorRightKey, 2);
  EXPECT_EQ(LastSaid(g), "column 6, row 5: red ball");
  g.Click(g.AimAtBall(6, 5));
  ASSERT_EQ(g.form.SelectedBall, red);
  Press(g, kCursorRightKey);  // shows it again where it stood
  EXPECT_EQ(LastSaid(g), "column 6, row 5: red ball, selected");
  Press(g, kCursorRightKey);
  EXPECT_EQ(LastSaid(g), "column 7, row 5: blue ball");
}

// Acting where the cursor stands does what a click there does.
TEST(KeyboardCursor, ActingDoesWhatAClickThereDoes) {
  struct Case {
    const char* name;
    std::function<void(Game&)> set_up;  // lays out the board
    std::vector<int> keys;              // after one key that shows the cursor at (5, 5)
    std::function<void(Game&)> check;
  };
  const int W = kCursorBackKey, A = kCursorLeftKey, D = kCursorRightKey;
  const Case cases[] = {
      {"on a ball: selects it",
       [](Game& g) { g.Put(5, 5, 1); },
       {kAct},
       [](Game& g) {
         EXPECT_EQ(g.form.SelectedBall, g.form.Cube1->FindChild("Sphere55"));
         EXPECT_EQ(g.form.GameState, gsSelected);
         EXPECT_TRUE(Said(g, "red ball at column 5, row 5 selected"));
       }},
      {"on another ball: selects that one instead",
       [](Game& g) {
         g.Put(5, 5, 1);
         g.Put(6, 5, 2);
       },
       {kAct, D, kAct},
       [](Game& g) {
         EXPECT_EQ(g.form.SelectedBall, g.form.Cube1->FindChild("Sphere65"));
         EXPECT_EQ(g.form.Cube1->FindChild("Sphere55")->Position().y, kBallRestHeight);
       }},
      {"on a free reachable cell: the selected ball moves there, and a wave follows",
       [](Game& g) { g.Put(5, 5, 1); },
       {kAct, D, kAct},
       [](Game& g) {
         EXPECT_EQ(g.form.Board[5][5], 0);
         EXPECT_EQ(g.form.Board[6][5], 1);
         EXPECT_NE(g.form.Cube1->FindChild("Sphere65"), nullptr);
         EXPECT_EQ(g.form.SelectedBall, nullptr);
         EXPECT_EQ(g.form.BallCount, 4);
         EXPECT_EQ(g.form.GameState, gsReady);
         EXPECT_TRUE(Said(g, "red ball moved to column 6, row 5"));
         EXPECT_EQ(std::count_if(g.host.announcements.begin(), g.host.announcements.end(),
                                 [](const std::string& s) { return s.rfind("new ", 0) == 0; }),
                   3);
       }},
      {"on a free cell with no ball selected: nothing",
       [](Game& g) { g.Put(1, 1, 1); },
       {kAct},
       [](Game& g) {
         EXPECT_EQ(g.form.BallCount, 1);
         EXPECT_EQ(g.form.GameState, gsReady);
       }},
      {"on a free cell that is walled off: refused, the ball stays selected",
       [](Game& g) {
         g.Put(5, 5, 1);
         for (const auto& [x, z] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) g.Put(x, z, 3);
       },
       {kAct, D, D, kAct},
       [](Game& g) {
         EXPECT_EQ(g.form.Board[7][5], 0);
         EXPECT_EQ(g.form.SelectedBall, g.form.Cube1->FindChild("Sphere55"));
         EXPECT_EQ(g.form.GameState, gsSelected);
         EXPECT_EQ(LastSaid(g),
                   "No free path from column 5, row 5 to column 7, row 5: the red ball stays "
                   "selected");
       }},
      {"on the restart text: a new game",
       [](Game& g) {
         g.FillPattern({});
         EndGame(g);
         g.form.Score = 40;
       },
       {W, W, W, W, W, kAct},
       [](Game& g) {
         EXPECT_FALSE(g.form.SpaceText6->Visible());
         EXPECT_EQ(g.form.BallCount, 3);
         EXPECT_EQ(g.form.Score, 0);
         EXPECT_EQ(g.form.GameState, gsReady);
         EXPECT_EQ(FrameSpot(g), "(5, 1)");  // the text is gone: back to its cell
         EXPECT_TRUE(Said(g, "New game"));
         EXPECT_EQ(LastSaid(g), "Score 0");
       }},
      {"on the minimize symbol: minimizes",
       [](Game&) {},
       {W, W, W, W, W, kAct},
       [](Game& g) {
         EXPECT_EQ(g.host.minimized, 1);
         EXPECT_NE(g.form.Balls, nullptr);
       }},
      {"on the close symbol: closes",
       [](Game&) {},
       {W, W, W, W, W, D, kAct},
       [](Game& g) {
         ExpectReleasedOnce(g);
         EXPECT_EQ(g.host.minimized, 0);
       }},
      {"left at the edge then acting: the edge cell",
       [](Game& g) { g.Put(1, 5, 6); },
       {A, A, A, A, A, A, kAct},
       [](Game& g) { EXPECT_EQ(g.form.SelectedBall, g.form.Cube1->FindChild("Sphere15")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    c.set_up(g);
    Press(g, kCursorRightKey);
    for (const int vk : c.keys) Press(g, vk);
    c.check(g);
    EXPECT_EQ(g.Invariant(), "");
  }
}

// Presses that come faster than ticks count each, in the order they came:
// the first only shows the cursor, whichever key it is.
TEST(KeyboardCursor, EveryPressCountsInOrderEvenBetweenTwoTicks) {
  Game g;
  g.StartEmpty();
  for (const int vk : {kCursorRightKey, kCursorLeftKey, kCursorLeftKey, kCursorRightKey,
                       kCursorRightKey, kCursorRightKey, kCursorFrontKey}) {
    g.host.keys.KeyDown(vk);
    g.host.keys.KeyUp(vk);
  }
  g.Tick();
  EXPECT_EQ(FrameSpot(g), "(6, 6)");
  EXPECT_EQ(g.host.announcements,
            (std::vector<std::string>{"column 5, row 5: free", "column 4, row 5: free",
                                      "column 3, row 5: free", "column 4, row 5: free",
                                      "column 5, row 5: free", "column 6, row 5: free",
                                      "column 6, row 6: free"}));
}

TEST(KeyboardCursor, AKeyHeldActsOnce) {
  Game g;
  g.StartEmpty();
  Sphere* ball = g.Put(5, 5, 1);
  Press(g, kAct);  // shows it
  g.host.keys.KeyDown(kAct);
  for (int i = 0; i < 40; ++i) g.Tick();
  // Selected once: the ball bounced on, a second act would have set it back.
  EXPECT_EQ(g.form.SelectedBall, ball);
  EXPECT_GT(ball->Position().y, kBallRestHeight);
  EXPECT_EQ(std::count(g.host.announcements.begin(), g.host.announcements.end(),
                       "red ball at column 5, row 5 selected"),
            1);
}

// An act that arrives while the move's search pumps messages meets the guard
// a click meets there: balls and the board do not answer.
TEST(KeyboardCursor, AnActDuringAMovesSearchChangesNothingOfTheMove) {
  Game g;
  g.StartEmpty();
  Sphere* mover = g.Put(1, 1, 2);
  Sphere* other = g.Put(10, 10, 5);
  Press(g, kCursorLeftKey);  // shows the cursor at (5, 5)
  Press(g, kCursorLeftKey, 4);
  Press(g, kCursorBackKey, 4);
  Press(g, kAct);  // selects the ball at (1, 1)
  Press(g, kCursorFrontKey, 4);
  // Taken by the search's first pump: the cursor goes to the other ball and
  // acts on it there.
  bool nested = false;
  g.host.app.Post([&] {
    g.host.keys.KeyUp(kAct);  // the act that started the move is let go
    Press(g, kCursorRightKey, 9);
    Press(g, kCursorFrontKey, 5);
    nested = LastSaid(g) == "column 10, row 10: magenta ball";
    Press(g, kAct);
  });

  Press(g, kAct);  // the move to (1, 5)

  EXPECT_TRUE(nested);
  EXPECT_EQ(mover->Name(), "Sphere15");
  EXPECT_EQ(other->Name(), "Sphere1010");
  EXPECT_EQ(other->Position().y, kBallRestHeight);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_FALSE(Said(g, "magenta ball at column 10, row 10 selected"));
  EXPECT_EQ(g.Invariant(), "");
}

// During a wave neither a ball nor the board answers the act; the close does.
TEST(KeyboardCursor, AnActDuringASpawnWaveMeetsTheWavesGuards) {
  Game g;
  g.StartEmpty();
  g.Put(5, 5, 1);
  Press(g, kCursorRightKey);  // on the ball at (5, 5)
  g.CountTicks();
  uint8_t state_at_act = 0;
  g.on_tick = [&](int tick) {
    if (tick != 5) return;
    g.host.app.Post([&] {
      state_at_act = g.form.GameState;
      Press(g, kAct);
    });
  };

  g.form.SpawnBalls();

  EXPECT_EQ(state_at_act, gsSpawning);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_EQ(g.form.BallCount, 4);
  EXPECT_EQ(g.Invariant(), "");
}

TEST(KeyboardCursor, AnActOnCloseDuringASpawnWaveEndsIt) {
  Game g;
  g.StartEmpty();
  for (int i = 0; i < 6; ++i) Press(g, kCursorBackKey);
  Press(g, kCursorRightKey);  // on the close symbol
  ASSERT_EQ(FrameSpot(g), "SpaceText1");
  g.CountTicks();
  g.on_tick = [&](int tick) {
    if (tick == 5) g.host.app.Post([&] { Press(g, kAct); });
  };

  g.form.SpawnBalls();

  ExpectReleasedOnce(g);
}

TEST(KeyboardCursor, NothingAnswersAfterTheTearDown) {
  Game g;
  g.StartEmpty();
  g.Put(5, 5, 1);
  Press(g, kCursorRightKey);
  g.form.Close();
  const auto said = g.host.announcements.size();
  const Vec3 frame_at = Frame(g)->Position();

  for (const int vk : {kCursorRightKey, kCursorBackKey, kAct}) Press(g, vk, 2);

  EXPECT_EQ(g.host.announcements.size(), said);
  EXPECT_EQ(Frame(g)->Position().x, frame_at.x);
  EXPECT_EQ(g.host.minimized, 0);
  ExpectReleasedOnce(g);
}

// Nothing of the cursor exists until a cursor key is used; a click hides it
// and the next key shows it where it stood.
TEST(KeyboardCursor, ItShowsOnlyOnceACursorKeyIsUsedAndAClickHidesIt) {
  Game g;
  g.StartEmpty();
  g.Put(5, 5, 1);
  for (int i = 0; i < 10; ++i) g.Tick();
  Press(g, kCameraLeftKey);
  EXPECT_EQ(FrameSpot(g), "none");
  EXPECT_TRUE(g.host.announcements.empty());

  Press(g, kCursorFrontKey);
  Press(g, kCursorFrontKey);
  EXPECT_EQ(FrameSpot(g), "(5, 6)");
  g.Click(g.AimAtBall(5, 5));
  EXPECT_EQ(FrameSpot(g), "hidden");
  EXPECT_NE(g.form.SelectedBall, nullptr);  // the click did what it always did
  Press(g, kCursorLeftKey);
  EXPECT_EQ(FrameSpot(g), "(5, 6)");
}

}  // namespace
}  // namespace velmoran
