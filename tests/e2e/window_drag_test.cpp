// SPDX-License-Identifier: MIT
// The borderless main window under a window manager, pressed on the empty
// band along the top of the view: a click of any length moves nothing, a
// drag moves the window by the drag's distance, quick or slow, and once the
// button is up the window stays put while the pointer goes on. The game's
// objects take clicks as before, after each.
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

std::string Xdotool(const std::string& arguments) {
  return "xdotool " + arguments;
}

// Clicks the ball and waits until it bounces: the picture round it changes.
// The game has then handled every pointer event before the click.
bool SelectAndSeeBounce(XWatch& x, Window main, const BallSeen& ball) {
  const Image before = x.Grab(main);
  Click(main, {ball.pixel_x, ball.pixel_y});
  double difference = 0.0;
  const bool bounces = x.WaitFor(
      [&] {
        difference = PatchDifference(before, x.Grab(main), ball.pixel_x, ball.pixel_y, 14);
        return difference > 4.0;
      },
      kStepLimit);
  EXPECT_TRUE(bounces) << "the ball on " << ball.x_index << "," << ball.z_index
                       << " does not bounce; mean change round it " << difference;
  return bounces;
}

TEST(WindowDrag, ClicksOnTheTopBandMoveNothingDragsMoveTheWindowAndNothingFollowsAfter) {
  XWatch x;
  if (!x.HasWindowManager()) {
    ASSERT_EQ(std::getenv("VELMORAN_WINDOW_MANAGER"), nullptr)
        << "the window manager started for the test is not there";
    GTEST_SKIP() << "no window manager to move the window";
  }
  GameProcess game(kBinary);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  Image first;
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(first = x.Grab(main)); }, kStepLimit));
  const std::vector<BallSeen> balls = BallsInPicture(first);
  ASSERT_GE(balls.size(), 2u) << "two balls to click in turn";

  // Pressed in the band above "Points :"; each drag goes well inside the
  // screen, so that no edge holds the window back, and the next comes back.
  const std::string press = "mousemove --window " + std::to_string(main) + " 200 30 mousedown 1";
  const struct {
    const char* name;
    std::string gesture;  // xdotool's arguments, from the press
    int dx, dy;           // where the window belongs, from where it was
    // A slow drag: the rest of the gesture once the window has followed.
    std::string then;
  } cases[] = {
      {"click released at once", press + " mouseup 1", 0, 0, ""},
      {"click held 5 ms", press + " sleep 0.005 mouseup 1", 0, 0, ""},
      {"click held 50 ms", press + " sleep 0.05 mouseup 1", 0, 0, ""},
      {"press creeping within the threshold, held 50 ms",
       press + " mousemove_relative 3 -3 sleep 0.05 mouseup 1", 0, 0, ""},
      {"held 50 ms, flicked and released at once",
       press + " sleep 0.05 mousemove_relative -- -150 -100 mouseup 1", -150, -100, ""},
      {"held and dragged in steps, released once the window followed",
       press + " sleep 0.05 mousemove_relative 10 0 sleep 0.02 mousemove_relative 60 40" +
           " sleep 0.02 mousemove_relative 80 60",
       150, 100, "mouseup 1"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const XWatch::Geometry start = x.GeometryOf(main);
    XWatch::Geometry now = start;
    RunTool(Xdotool(c.gesture));
    const bool there = x.WaitFor(
        [&] {
          now = x.GeometryOf(main);
          return now.x == start.x + c.dx && now.y == start.y + c.dy;
        },
        kStepLimit);
    if (!c.then.empty()) RunTool(Xdotool(c.then));
    // The pointer goes on with no button held; a ball clicked then bounces,
    // so the game has seen all of that motion, and the window has stayed.
    RunTool(Xdotool("mousemove_relative 120 90 sleep 0.02 mousemove_relative -- -40 70"));
    const bool seen = SelectAndSeeBounce(x, main, balls[i % 2]);
    now = x.GeometryOf(main);
    EXPECT_TRUE(there && now.x == start.x + c.dx && now.y == start.y + c.dy)
        << "from (" << start.x << ", " << start.y << ") to (" << now.x << ", " << now.y
        << "), not by (" << c.dx << ", " << c.dy << ")";
    if (!seen) break;
  }

  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
