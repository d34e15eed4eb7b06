// SPDX-License-Identifier: MIT
// The borderless main window under a window manager, pressed on the empty
// band along the top of the view: a click of any length moves nothing, a
// drag moves the window by the drag's distance, quick or slow, and once the
// button is up the window stays put while the pointer goes on. A drag ends
// at its press point plus the pointer's whole travel, however many motions
// it was made of; a release lost while the window was minimized moves
// nothing later, and a second button neither stops nor shortens a drag.
// The game's objects take clicks as before, after each.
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

// The game under the window manager, its main window showing the board.
struct GameOnScreen {
  XWatch x;
  GameProcess game{kBinary};
  Window main = 0;
  std::vector<BallSeen> balls;

  // Whether the game came up with two balls to click in turn.
  bool Start() {
    if (!x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit)) {
      return false;
    }
    Image first;
    if (!x.WaitFor([&] { return ShowsTheScene(first = x.Grab(main)); }, kStepLimit)) return false;
    balls = BallsInPicture(first);
    return balls.size() >= 2;
  }
  // Where the window is, from `start`.
  std::pair<int, int> MovedFrom(const XWatch::Geometry& start) const {
    const XWatch::Geometry now = x.GeometryOf(main);
    return {now.x - start.x, now.y - start.y};
  }
  // Waits until the window is (dx, dy) from `start`, within a pixel.
  bool WaitUntilMovedBy(const XWatch::Geometry& start, int dx, int dy) {
    return x.WaitFor(
        [&] {
          const auto [mx, my] = MovedFrom(start);
          return std::abs(mx - dx) <= 1 && std::abs(my - dy) <= 1;
        },
        kStepLimit);
  }
  // The pointer goes on with no button held, and a ball clicked then
  // bounces: the game has seen all of that motion.
  bool MoveOnAndClick(size_t i) {
    RunTool(Xdotool("mousemove_relative 120 90 sleep 0.02 mousemove_relative -- -40 70"));
    return SelectAndSeeBounce(x, main, balls[i % 2]);
  }
  void End() {
    game.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
    EXPECT_EQ(game.Errors(), "");
  }
};

bool SkipWithoutWindowManager(const XWatch& x) {
  if (x.HasWindowManager()) return false;
  EXPECT_EQ(std::getenv("VELMORAN_WINDOW_MANAGER"), nullptr)
      << "the window manager started for the test is not there";
  return true;
}

// xdotool's press in the band above "Points :".
std::string PressOnTheBand(Window main) {
  return "mousemove --window " + std::to_string(main) + " 200 30 mousedown 1";
}

TEST(WindowDrag, ClicksOnTheTopBandMoveNothingDragsMoveTheWindowAndNothingFollowsAfter) {
  GameOnScreen on;
  if (SkipWithoutWindowManager(on.x)) GTEST_SKIP() << "no window manager to move the window";
  ASSERT_TRUE(on.Start()) << "the game with two balls to click in turn";
  XWatch& x = on.x;
  const Window main = on.main;

  // Pressed in the band above "Points :"; each drag goes well inside the
  // screen, so that no edge holds the window back, and the next comes back.
  const std::string press = PressOnTheBand(main);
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
    const bool seen = on.MoveOnAndClick(i);
    now = x.GeometryOf(main);
    EXPECT_TRUE(there && now.x == start.x + c.dx && now.y == start.y + c.dy)
        << "from (" << start.x << ", " << start.y << ") to (" << now.x << ", " << now.y
        << "), not by (" << c.dx << ", " << c.dy << ")";
    if (!seen) break;
  }
  on.End();
}

// Drags of n motions, each held a moment so that the window follows it, and
// the release right after the last: SDL passes on no motion that leaves the
// pointer where it was in the window, so with a window that followed the
// first motion, the second one reaches the game only through its release.
TEST(WindowDrag, ADragEndsAtThePointersWholeTravelWhateverItsMotions) {
  GameOnScreen on;
  if (SkipWithoutWindowManager(on.x)) GTEST_SKIP() << "no window manager to move the window";
  ASSERT_TRUE(on.Start()) << "the game with two balls to click in turn";
  const struct {
    const char* name;
    int motions;
    int step_x, step_y;  // each motion's
  } cases[] = {
      {"1 motion", 1, 60, 30},
      {"1 motion back", 1, -60, -30},
      {"2 motions", 2, 60, 30},
      {"2 motions back", 2, -60, -30},
      {"2 small motions", 2, 10, 10},
      {"2 small motions back", 2, -10, -10},
      {"2 large motions", 2, 150, 120},
      {"2 large motions back", 2, -150, -120},
      {"2 negative motions", 2, -50, -50},
      {"2 negative motions back", 2, 50, 50},
      {"3 motions", 3, 40, 20},
      {"3 motions back", 3, -40, -20},
      {"12 motions", 12, 10, 5},
      {"12 motions back", 12, -10, -5},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    std::string gesture = PressOnTheBand(on.main) + " sleep 0.05";
    for (int m = 0; m < c.motions; ++m) {
      if (m > 0) gesture += " sleep 0.02";
      gesture +=
          " mousemove_relative -- " + std::to_string(c.step_x) + " " + std::to_string(c.step_y);
    }
    const int dx = c.motions * c.step_x;
    const int dy = c.motions * c.step_y;
    const XWatch::Geometry start = on.x.GeometryOf(on.main);
    RunTool(Xdotool(gesture + " mouseup 1"));
    const bool there = on.WaitUntilMovedBy(start, dx, dy);
    const bool seen = on.MoveOnAndClick(i);
    const auto [mx, my] = on.MovedFrom(start);
    EXPECT_TRUE(there && std::abs(mx - dx) <= 1 && std::abs(my - dy) <= 1)
        << "moved by (" << mx << ", " << my << "), not by (" << dx << ", " << dy << ")";
    if (!seen) break;
  }
  on.End();
}

// A release that never reaches the game, and a second button on the way:
// each drag moves the window by the left button's travel, and once that
// button is up no click moves the window.
TEST(WindowDrag, ALostReleaseMovesNothingLaterAndASecondButtonChangesNothing) {
  GameOnScreen on;
  if (SkipWithoutWindowManager(on.x)) GTEST_SKIP() << "no window manager to move the window";
  ASSERT_TRUE(on.Start()) << "the game with two balls to click in turn";
  const std::string id = std::to_string(on.main);
  const std::string dragged = PressOnTheBand(on.main) + " sleep 0.05 mousemove_relative 40 0";
  const struct {
    const char* name;
    std::vector<std::string> steps;  // xdotool's arguments, one call each
    int dx, dy;
  } cases[] = {
      // The window is unmapped under the held button: the server hands the
      // release elsewhere.
      {"released while minimized",
       {dragged + " sleep 0.05", "windowminimize --sync " + id, "mouseup 1",
        "windowactivate --sync " + id},
       40,
       0},
      {"a second button, released before another motion",
       {dragged + " sleep 0.05 mousedown 3 sleep 0.05 mousemove_relative 40 0 sleep 0.05 "
                  "mouseup 3 mouseup 1"},
       80,
       0},
      {"a second button, then more motion",
       {PressOnTheBand(on.main) +
        " sleep 0.05 mousemove_relative -- -40 0 sleep 0.05 mousedown 2 sleep 0.05 "
        "mousemove_relative -- -40 0 sleep 0.05 mouseup 2 sleep 0.05 "
        "mousemove_relative -- -20 10 sleep 0.05 mouseup 1"},
       -100,
       10},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const XWatch::Geometry start = on.x.GeometryOf(on.main);
    for (const std::string& step : c.steps) RunTool(Xdotool(step));
    const bool there = on.WaitUntilMovedBy(start, c.dx, c.dy);
    ASSERT_TRUE(on.x.WaitFor([&] { return ShowsTheScene(on.x.Grab(on.main)); }, kStepLimit))
        << "the window shows the board again";
    const bool seen = on.MoveOnAndClick(i);
    const auto [mx, my] = on.MovedFrom(start);
    EXPECT_TRUE(there && std::abs(mx - c.dx) <= 1 && std::abs(my - c.dy) <= 1)
        << "moved by (" << mx << ", " << my << "), not by (" << c.dx << ", " << c.dy << ")";
    if (!seen) break;
  }
  on.End();
}

}  // namespace
}  // namespace velmoran
