// SPDX-License-Identifier: MIT
// Memory running out, at each stage of the start-up and in play: the Nth
// allocation of the game, or the Nth error report of the OpenGL driver, made
// to fail while that activity is under way. The report says in words what
// could not be done, once, in a box, and the game ends with status 1, not by
// a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "board_balls.h"
#include "game_process.h"
#include "game_screen.h"
#include "scene/main_form_layout.h"
#include "x_watch.h"

namespace velmoran {
namespace {

constexpr char kFailingBinary[] = VELMORAN_FAILING_ALLOCATION_BINARY;

// Clicks the first ball to be seen, when the view shows the scene now. A
// click the game did not take (the window not yet ready for it) is made
// again: a click that meets no failure changes nothing the test looks at.
// The window may go meanwhile: a click that misses it is no failure.
void ClickABallNow(XWatch& x) {
  const Window main = x.MappedNamed("Velmoran");
  if (main == 0) return;
  const Image shot = x.Grab(main);
  if (!ShowsTheScene(shot)) return;
  const std::vector<BallSeen> balls = BallsInPicture(shot);
  if (balls.empty()) return;
  const std::string click = "xdotool mousemove --window " + std::to_string(main) + " " +
                            std::to_string(balls.front().pixel_x) + " " +
                            std::to_string(balls.front().pixel_y) + " click 1 2>/dev/null";
  const int missed = std::system(click.c_str());
  (void)missed;
}

TEST(OutOfMemory, IsReportedOnceInWordsAndEndsWithStatusOne) {
  const struct {
    const char* activity;
    const char* nth;  // which allocation there fails
    const char* by;   // "driver": the OpenGL driver runs out, not the game
    bool click;       // a ball is clicked once the game runs
  } cases[] = {
      {"start the game", "1", "", false},
      {"show the title picture", "1", "", false},
      {"build the board", "1", "", false},
      {"build the board", "1000", "", false},
      {"build the board", "1", "driver", false},
      {"grow the first balls", "1", "", false},
      {"grow the first balls", "10", "", false},
      {"draw the board", "1", "", false},
      {"draw the board", "1", "driver", false},
      // Frames after the first, in play: the symbols spin at every tick.
      {"draw the board", "5", "driver", false},
      {"go on with the game", "1", "", false},
      {"answer the click", "1", "", true},
      {"answer the click", "5", "", true},
      {"answer the click", "1", "driver", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + ", allocation " + c.nth + " " + c.by);
    XWatch x;
    GameProcess game(kFailingBinary, {{"VELMORAN_FAIL_ALLOCATION_IN", c.activity},
                                      {"VELMORAN_FAIL_ALLOCATION_NTH", c.nth},
                                      {"VELMORAN_FAIL_ALLOCATION_BY", c.by}});
    const std::string reason = std::string("Not enough memory to ") + c.activity;
    // The report goes to stderr, then into a box with the program's title,
    // once the main window is gone.
    Window box = 0;
    SteadyTime clicked{};
    const bool reported = x.WaitFor(
        [&] {
          if (game.Errors().find(reason) == std::string::npos) {
            // Clicks a few times a second at most, which the game takes in
            // its stride under any load.
            const SteadyTime now = std::chrono::steady_clock::now();
            if (c.click && now - clicked > std::chrono::milliseconds(250)) {
              clicked = now;
              ClickABallNow(x);
            }
            return false;
          }
          box = x.MappedNamed("Velmoran");
          if (box == 0) return false;
          // A main window that has just gone has no size any more.
          const XWatch::Geometry size = x.GeometryOf(box);
          return size.width > 0 && size.height > 0 &&
                 (size.width != kMainFormWidth || size.height != kMainFormHeight);
        },
        kStartLimit);
    ASSERT_TRUE(reported) << game.Errors();
    x.SendClose(box);
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(ExitedWith(status, 1)) << "wait status " << status;
    const std::string errors = game.Errors();
    EXPECT_EQ(errors.find(reason), errors.rfind(reason)) << "reported twice: " << errors;
    EXPECT_EQ(errors.find("bad_alloc"), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace velmoran
