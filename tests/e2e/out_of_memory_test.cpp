// SPDX-License-Identifier: MIT
// Memory running out, at each stage of the start-up and in play: the Nth
// allocation of the game, or the Nth error report of the OpenGL driver, made
// to fail while that activity is under way. The report says in words what
// could not be done, once, in a box, and the game ends with status 1, not by
// a signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <functional>
#include <string>

#include "board_balls.h"
#include "game_process.h"
#include "game_screen.h"
#include "scene/main_form_layout.h"
#include "x_watch.h"

namespace velmoran {
namespace {

constexpr char kFailingBinary[] = VELMORAN_FAILING_ALLOCATION_BINARY;

// Clicks the first ball to be seen, once the view shows the scene.
void ClickABall(XWatch& x) {
  Window main = 0;
  Image shot;
  ASSERT_TRUE(x.WaitFor(
      [&] { return (main = x.MappedNamed("Velmoran")) != 0 && ShowsTheScene(shot = x.Grab(main)); },
      kStartLimit));
  const std::vector<BallSeen> balls = BallsInPicture(shot);
  ASSERT_FALSE(balls.empty());
  Click(main, {balls.front().pixel_x, balls.front().pixel_y});
}

TEST(OutOfMemory, IsReportedOnceInWordsAndEndsWithStatusOne) {
  const struct {
    const char* activity;
    const char* nth;                    // which allocation there fails
    const char* by;                     // "driver": the OpenGL driver runs out, not the game
    std::function<void(XWatch&)> then;  // what the test does once the game runs
  } cases[] = {
      {"start the game", "1", "", nullptr},
      {"show the title picture", "1", "", nullptr},
      {"build the board", "1", "", nullptr},
      {"build the board", "1000", "", nullptr},
      {"build the board", "1", "driver", nullptr},
      {"grow the first balls", "1", "", nullptr},
      {"grow the first balls", "30", "", nullptr},
      {"prepare the view", "1", "", nullptr},
      {"prepare the view", "100", "", nullptr},
      {"prepare the view", "1", "driver", nullptr},
      {"draw the board", "1", "", nullptr},
      {"draw the board", "1", "driver", nullptr},
      // Frames after the first, in play: the symbols spin at every tick.
      {"draw the board", "5", "driver", nullptr},
      {"go on with the game", "1", "", nullptr},
      {"answer the click", "1", "", ClickABall},
      {"answer the click", "5", "", ClickABall},
      {"answer the click", "1", "driver", ClickABall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + ", allocation " + c.nth + " " + c.by);
    XWatch x;
    GameProcess game(kFailingBinary, {{"VELMORAN_FAIL_ALLOCATION_IN", c.activity},
                                      {"VELMORAN_FAIL_ALLOCATION_NTH", c.nth},
                                      {"VELMORAN_FAIL_ALLOCATION_BY", c.by}});
    if (c.then) c.then(x);
    const std::string reason = std::string("Not enough memory to ") + c.activity;
    // The report goes to stderr, then into a box with the program's title,
    // once the main window is gone.
    Window box = 0;
    const bool reported = x.WaitFor(
        [&] {
          if (game.Errors().find(reason) == std::string::npos) return false;
          box = x.MappedNamed("Velmoran");
          if (box == 0) return false;
          const XWatch::Geometry size = x.GeometryOf(box);
          return size.width != kMainFormWidth || size.height != kMainFormHeight;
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
