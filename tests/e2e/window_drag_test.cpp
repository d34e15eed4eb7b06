// SPDX-License-Identifier: MIT
// The borderless main window under a window manager: a drag with the left
// button on the empty band along the top of the view moves the window by the
// drag's distance, and the game's objects take clicks as before, there and
// afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board_balls.h"
#include "game_process.h"
#include "game_screen.h"
#include "start_checks.h"
#include "x_watch.h"

namespace velmoran {
namespace {

constexpr Seconds kMoveLimit{10};

std::string At(Window window, int x, int y) {
  return "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
         std::to_string(y);
}

TEST(WindowDrag, TheTopBandMovesTheWindowAndABallIsStillSelected) {
  XWatch x;
  if (!x.HasWindowManager()) GTEST_SKIP() << "no window manager to move the window";
  GameProcess game(kBinary);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, kStepLimit));

  // Pressed in the band, above "Points :"; moved up and to the left, well
  // inside the screen so that no edge of it holds the window back.
  const XWatch::Geometry start = x.GeometryOf(main);
  constexpr int kPressX = 200, kPressY = 30;
  constexpr int kDragX = -150, kDragY = -100;
  RunTool(At(main, kPressX, kPressY) + " mousedown 1");
  const int root_x = start.x + kPressX, root_y = start.y + kPressY;
  // The window manager takes the drag over once it has the game's request;
  // until then the pointer creeps, and the window follows from then on.
  int creep = 0;
  const bool taken = x.WaitFor(
      [&] {
        ++creep;
        RunTool("xdotool mousemove " + std::to_string(root_x - creep % 20) + " " +
                std::to_string(root_y - creep % 20));
        const XWatch::Geometry now = x.GeometryOf(main);
        return now.x != start.x || now.y != start.y;
      },
      kMoveLimit);
  XWatch::Geometry now{};
  const bool moved = taken && x.WaitFor(
                                  [&] {
                                    RunTool("xdotool mousemove " + std::to_string(root_x + kDragX) +
                                            " " + std::to_string(root_y + kDragY));
                                    now = x.GeometryOf(main);
                                    return now.x == start.x + kDragX && now.y == start.y + kDragY;
                                  },
                                  kMoveLimit);
  RunTool("xdotool mouseup 1");
  now = x.GeometryOf(main);
  EXPECT_TRUE(taken) << "the window never followed the pointer from (" << start.x << ", " << start.y
                     << ")";
  EXPECT_TRUE(moved) << "moved from (" << start.x << ", " << start.y << ") to (" << now.x << ", "
                     << now.y << "), not by (" << kDragX << ", " << kDragY << ")";

  // A ball clicked now is selected: it bounces, so the picture round it
  // changes, while nothing else moves there.
  const Image before = x.Grab(main);
  const std::vector<BallSeen> balls = BallsInPicture(before);
  ASSERT_FALSE(balls.empty()) << "no ball to be seen";
  const BallSeen& ball = balls.front();
  Click(main, {ball.pixel_x, ball.pixel_y});
  double difference = 0.0;
  EXPECT_TRUE(x.WaitFor(
      [&] {
        difference = PatchDifference(before, x.Grab(main), ball.pixel_x, ball.pixel_y, 14);
        return difference > 4.0;
      },
      kMoveLimit))
      << "the ball on " << ball.x_index << "," << ball.z_index
      << " does not bounce; mean change round it " << difference;

  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
