// SPDX-License-Identifier: MIT
// The real program played without a pointer under a private X server: the
// keyboard cursor shows, selects a ball, moves it to a free neighbour, and
// ends the game on the close symbol with status 0.
#include <gtest/gtest.h>

#include "game_process.h"
// Last: Xlib's macros (None, Bool) clash with GoogleTest's names.
#include "game_screen.h"
#include "keyboard_play.h"
#include "x_watch.h"

namespace velmoran {
namespace {

TEST(KeyboardPlay, TheCursorMovesABallAndClosesTheGame) {
  XWatch x;
  GameProcess game(kBinary);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, kStepLimit));

  EXPECT_EQ(PlayAMoveAndCloseByKeys(x, main), "");

  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
