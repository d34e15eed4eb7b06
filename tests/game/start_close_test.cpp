// SPDX-License-Identifier: MIT
// Start and close: the first game after FormCreate, and the tear-down, which
// releases every ball, the list and the view exactly once, also while a wave
// is under way. Also built with AddressSanitizer (test_teardown_asan).
#include <gtest/gtest.h>

#include "expect_released.h"
#include "fake_host.h"

namespace velmoran {
namespace {

using fakes::ExpectReleasedOnce;
using fakes::Game;

TEST(FormCreate, StartsAGameWithThreeBallsAndTheMinimizeSymbol) {
  Game g;
  g.CountTicks();
  g.form.FormCreate();

  ASSERT_NE(g.form.Balls, nullptr);
  EXPECT_EQ(g.form.Balls->size(), 3u);
  EXPECT_EQ(g.form.BallCount, 3);
  EXPECT_EQ(g.form.Score, 0);
  EXPECT_EQ(g.form.GameState, gsReady);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.form.SpaceText2->Text(), "\xE2");
  EXPECT_EQ(g.form.SpaceText5->Text(), "0");
  EXPECT_FALSE(g.form.SpaceText6->Visible());
  EXPECT_EQ(g.Invariant(), "");
  // At least one attempt, 13 growth steps and 6 run-check steps a ball.
  EXPECT_GE(g.ticks, 3 * (1 + 13 + 6));
}

TEST(FormClose, ReleasesEverythingOnceAndLaterClosesChangeNothing) {
  struct Case {
    const char* name;
    void (*close)(Game&);
  };
  const Case cases[] = {
      {"the form's Close", [](Game& g) { g.form.Close(); }},
      {"the close handler",
       [](Game& g) {
         CloseAction action = CloseAction::kHide;
         g.form.FormClose(action);
         EXPECT_EQ(action, CloseAction::kHide);
         g.host.app.Terminate();
       }},
      {"the close symbol", [](Game& g) { g.Click(g.host.viewer.Aim("SpaceText1")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.form.FormCreate();
    g.form.SelectedBall = g.form.Balls->front();

    c.close(g);
    c.close(g);
    g.form.Close();

    ExpectReleasedOnce(g);
    EXPECT_EQ(g.form.Cube1->Children().size(), 2u);  // the camera and the grid stay
  }
}

TEST(FormClose, ClosingAfterRunsEmptiedTheBoardWorks) {
  Game g;
  g.StartEmpty();
  for (int z = 1; z <= 5; ++z) g.Put(8, z, 3);
  g.form.CheckRuns(8, 3);
  ASSERT_TRUE(g.form.Balls->empty());
  ASSERT_EQ(g.form.BallCount, 0);

  g.form.Close();

  ExpectReleasedOnce(g);
}

// Escape goes down at a chosen frame step of the first wave and stays held:
// the close runs in that step, the wave stops without touching what was
// released, and the steps that follow close nothing again.
TEST(FormClose, EscapeHeldThroughTheStepsOfAWaveReleasesOnce) {
  for (int press_at : {1, 2, 14, 15, 20, 21, 40, 60}) {
    SCOPED_TRACE("Escape from step " + std::to_string(press_at));
    Game g;
    g.CountTicks();
    g.on_tick = [&](int tick) {
      if (tick == press_at) g.host.keys.KeyDown(kVkEscape);
    };

    g.form.FormCreate();
    // The wave stopped at the step of the close and left its state alone.
    EXPECT_EQ(g.ticks, press_at);
    EXPECT_EQ(g.form.GameState, gsSpawning);
    // Later ticks with Escape still held close nothing again.
    g.Tick();
    g.Tick();

    ExpectReleasedOnce(g);
  }
}

TEST(FormClose, EscapeWithABallSelectedLeavesNoSelectionForTheBounce) {
  Game g;
  g.form.FormCreate();
  Sphere* ball = g.form.Balls->front();
  g.Click(g.host.viewer.Aim(ball->Name()));
  ASSERT_EQ(g.form.SelectedBall, ball);
  g.host.keys.KeyDown(kVkEscape);

  g.Tick();

  ExpectReleasedOnce(g);
}

}  // namespace
}  // namespace velmoran
