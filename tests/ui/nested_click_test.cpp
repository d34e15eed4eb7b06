// SPDX-License-Identifier: MIT
// Clicks that arrive while a move, a wave or a restart is under way: they are
// dispatched by the pumps and frame steps of that operation. Also built with
// AddressSanitizer (test_teardown_asan): a close nested anywhere must leave
// the operation nothing released to touch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/expect_released.h"
#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::ExpectReleasedOnce;
using fakes::Game;
using fakes::Pixel;

TEST(NestedClicks, ClicksOnABallAndOnTheBoardDuringTheSearchChangeNothingOfTheMove) {
  Game g;
  g.StartEmpty();
  Sphere* mover = g.Put(1, 1, 2);
  Sphere* other = g.Put(10, 10, 5);
  g.Click(g.AimAtBall(1, 1));
  // Pending when the move starts: the search's first pump takes them.
  g.PostClick(g.AimAtBall(10, 10));
  g.PostClick(g.AimAtCell(5, 5));
  const int picks_before = g.host.viewer.picks;

  g.Click(g.AimAtCell(1, 5));

  EXPECT_EQ(g.host.viewer.picks - picks_before, 3);  // both nested clicks were dispatched
  EXPECT_EQ(mover->Name(), "Sphere15");
  EXPECT_EQ(g.form.Board[1][5], 2);
  EXPECT_EQ(other->Name(), "Sphere1010");
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_EQ(g.form.BallCount, 5);  // the move, then a wave of three
  EXPECT_EQ(g.Invariant(), "");
}

TEST(NestedClicks, AClickOnABallDuringTheMovesFrameStepSelectsIt) {
  Game g;
  g.StartEmpty();
  Sphere* mover = g.Put(1, 1, 2);
  Sphere* other = g.Put(10, 10, 5);
  g.Click(g.AimAtBall(1, 1));
  // The target is found at the first cell examined, before any pump: the
  // first pump to take the click is the move's own, after the jump.
  g.PostClick(g.AimAtBall(10, 10));
  g.CountTicks();
  Sphere* selected_at_first_tick = nullptr;
  g.on_tick = [&](int tick) {
    if (tick == 1) selected_at_first_tick = g.form.SelectedBall;
  };

  g.Click(g.AimAtCell(2, 1));

  EXPECT_EQ(selected_at_first_tick, other);
  EXPECT_EQ(mover->Name(), "Sphere21");
  EXPECT_EQ(g.form.SelectedBall, other);
  EXPECT_EQ(g.Invariant(), "");
}

// Where a close lands: a move that completes a run (its frame step and run
// check), a move followed by a wave, and a restart's wave. The close comes as
// a click on the close symbol at a chosen step, and the state it finds must
// be the state left behind.
TEST(NestedClicks, ACloseDuringAnOperationEndsItWithoutFurtherEffect) {
  struct Case {
    const char* name;
    std::function<void(Game&)> set_up;  // lays out the board, selects, aims
    std::function<void(Game&)> start;   // the click that starts the operation
    int close_at;                       // the frame step during which the close arrives
  };
  auto run_move_set_up = [](Game& g) {
    g.StartEmpty();
    for (int x = 1; x <= 4; ++x) g.Put(x, 9, 3);
    g.Put(5, 1, 3);
    g.Click(g.AimAtBall(5, 1));
  };
  auto run_move = [](Game& g) { g.Click(g.AimAtCell(5, 9)); };
  auto plain_move_set_up = [](Game& g) {
    g.StartEmpty();
    g.Put(3, 7, 4);
    g.Put(6, 6, 1);
    g.Click(g.AimAtBall(3, 7));
  };
  auto plain_move = [](Game& g) { g.Click(g.AimAtCell(3, 8)); };
  auto restart_set_up = [](Game& g) {
    g.StartEmpty();
    g.FillPattern({});
    g.form.SpawnBalls();
  };
  auto restart = [](Game& g) { g.Click(g.host.viewer.Aim("SpaceText6")); };
  const Case cases[] = {
      {"move, its frame step", run_move_set_up, run_move, 1},
      {"move, counting its runs", run_move_set_up, run_move, 3},
      {"move, removing its run", run_move_set_up, run_move, 9},
      {"move, the last step of its run check", run_move_set_up, run_move, 12},
      {"wave after a move, its first attempt", plain_move_set_up, plain_move, 8},
      {"wave after a move, step 12", plain_move_set_up, plain_move, 12},
      {"wave after a move, step 25", plain_move_set_up, plain_move, 25},
      {"restart, its first attempt", restart_set_up, restart, 1},
      {"restart, step 30", restart_set_up, restart, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    c.set_up(g);
    // The ticker's first scheduled step, so that from here on every step
    // counted is one the operation asks for.
    g.host.app.ProcessMessages();
    const Pixel close = g.host.viewer.Aim("SpaceText1");
    g.CountTicks();
    BoardGrid board_at_close;
    int32_t score_at_close = -1;
    uint8_t state_at_close = 0;
    g.on_tick = [&](int tick) {
      if (tick != c.close_at) return;
      g.host.app.Post([&] {
        g.Click(close);
        board_at_close = g.form.Board;
        score_at_close = g.form.Score;
        state_at_close = g.form.GameState;
      });
    };

    c.start(g);

    EXPECT_EQ(g.ticks, c.close_at);  // no step after the close's own
    EXPECT_TRUE(g.form.Board == board_at_close);
    EXPECT_EQ(g.form.Score, score_at_close);
    EXPECT_EQ(g.form.GameState, state_at_close);
    ExpectReleasedOnce(g);
  }
}

TEST(NestedClicks, ACloseDuringTheSearchEndsTheMove) {
  Game g;
  g.StartEmpty();
  g.Put(1, 1, 2);
  g.Click(g.AimAtBall(1, 1));
  g.PostClick(g.host.viewer.Aim("SpaceText1"));
  const int pumps_before = g.host.pumps;

  g.Click(g.AimAtCell(10, 10));

  EXPECT_EQ(g.form.Balls, nullptr);
  EXPECT_EQ(g.host.viewer.destroyed, 1);
  EXPECT_EQ(g.form.Board[1][1], 2);  // the ball never left
  EXPECT_EQ(g.form.Board[10][10], 0);
  // The search stopped at its first pump, where the close ran.
  EXPECT_LE(g.host.pumps - pumps_before, 3);
}

// Should the restart text be up while a wave runs, a restart clicked then
// replaces the game under it: the wave stops and never touches the ball it
// was growing.
TEST(NestedClicks, ARestartDuringAWaveStopsThatWave) {
  Game g;
  g.StartEmpty();
  g.Put(4, 4, 1);
  g.form.SpaceText6->SetVisible(true);
  g.CountTicks();
  g.on_tick = [&](int tick) {
    if (tick == 5) g.PostClick(g.host.viewer.Aim("SpaceText6"));
  };

  g.form.SpawnBalls();

  EXPECT_FALSE(g.form.SpaceText6->Visible());
  EXPECT_EQ(g.form.BallCount, 3);  // the restart's own wave, nothing more
  EXPECT_EQ(g.form.Score, 0);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_EQ(g.Invariant(), "");
}

}  // namespace
}  // namespace velmoran
