// SPDX-License-Identifier: MIT
// The real program under a private X server: the splash, then the main window
// with the first balls, never both at once; every way of ending it; and
// failures at start-up reported with a status other than 0. Prints the
// start-up times it sees (process start to splash, to main window).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "assets/built_in_pictures.h"
#include "board_balls.h"
#include "game_process.h"
#include "game_screen.h"
#include "platform/image/jpeg_codec.h"
#include "platform/render/view_geometry.h"
#include "scene/main_form_layout.h"
#include "start_checks.h"
#include "x_watch.h"

namespace velmoran {
namespace {

TEST(Start, ShowsTheSplashThenTheMainWindowWithItsFirstBalls) {
  XWatch x;
  GameProcess game(kBinary);

  Window splash = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (splash = x.MappedNamed("TitleForm")) != 0; }, kStartLimit));
  const SteadyTime splash_mapped = std::chrono::steady_clock::now();
  ExpectCentred(x, splash, kTitleFormWidth, kTitleFormHeight);
  // The splash is no window to switch to; the main window is.
  const std::string kSkipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";
  const std::vector<std::string> splash_state = x.WmState(splash);
  EXPECT_NE(std::find(splash_state.begin(), splash_state.end(), kSkipTaskbar), splash_state.end())
      << "the splash would show in the task bar";
  const Image expected = ExpectedSplash();
  double difference = 255.0;
  // Painting follows the map at once; the splash stays up far longer.
  EXPECT_TRUE(x.WaitFor(
      [&] {
        return x.MappedNamed("TitleForm") != 0 &&
               (difference = MeanDifference(x.Grab(splash), expected)) < 1.0;
      },
      kStepLimit))
      << "mean difference from the picture " << difference;
  const SteadyTime splash_painted = std::chrono::steady_clock::now();

  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  const SteadyTime main_mapped = std::chrono::steady_clock::now();
  ExpectCentred(x, main, kMainFormWidth, kMainFormHeight);
  const std::vector<std::string> main_state = x.WmState(main);
  EXPECT_EQ(std::find(main_state.begin(), main_state.end(), kSkipTaskbar), main_state.end())
      << "the main window would be missing from the task bar";
  EXPECT_EQ(x.ClassOf(main), std::make_pair(std::string("velmoran"), std::string("velmoran")))
      << "the desktop entry is found by this class";
  EXPECT_EQ(x.IconSizes(main), (std::vector<std::string>{"16x16", "32x32"}));

  // The window is mapped a moment before its first frame is drawn; that
  // first frame already holds the grown balls of the first wave.
  Image first_frame;
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(first_frame = x.Grab(main)); }, kStepLimit));
  const std::vector<BallSeen> balls = BallsInPicture(first_frame);
  ASSERT_EQ(balls.size(), 3u);
  for (const BallSeen& ball : balls) {
    SCOPED_TRACE("ball on " + std::to_string(ball.x_index) + "," + std::to_string(ball.z_index));
    EXPECT_NE(ball.colour, "unknown");
  }

  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(game.Errors(), "");
  ExpectNeverBothMapped(x.Timeline());

  std::cout << "start-up: splash mapped " << Ms(game.Started(), splash_mapped)
            << " ms, splash painted " << Ms(game.Started(), splash_painted)
            << " ms, main window mapped " << Ms(game.Started(), main_mapped) << " ms" << std::endl;
}

TEST(Start, EveryWayOfEndingTheGameExitsWithStatusZero) {
  const struct {
    const char* name;
    const char* wait_for;  // the window that must be up first
    std::function<void(GameProcess&, XWatch&, Window)> end;
  } cases[] = {
      {"SIGTERM", "Velmoran", [](GameProcess& g, XWatch&, Window) { g.Signal(SIGTERM); }},
      {"SIGINT", "Velmoran", [](GameProcess& g, XWatch&, Window) { g.Signal(SIGINT); }},
      {"SIGHUP", "Velmoran", [](GameProcess& g, XWatch&, Window) { g.Signal(SIGHUP); }},
      {"SIGTERM during the splash", "TitleForm",
       [](GameProcess& g, XWatch&, Window) { g.Signal(SIGTERM); }},
      {"close request of the window manager", "Velmoran",
       [](GameProcess&, XWatch& x, Window w) { x.SendClose(w); }},
      {"Escape key", "Velmoran",
       [](GameProcess&, XWatch&, Window w) {
         RunTool("xdotool key --clearmodifiers Escape");
         (void)w;
       }},
      {"click on the close symbol", "Velmoran",
       [](GameProcess&, XWatch& x, Window w) {
         Click(w, SymbolPixel(x.Grab(w), &MainFormLayout::SpaceText1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XWatch x;
    GameProcess game(kBinary);
    Window window = 0;
    ASSERT_TRUE(x.WaitFor([&] { return (window = x.MappedNamed(c.wait_for)) != 0; }, kStartLimit));
    if (window == x.MappedNamed("Velmoran")) {
      ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(window)); }, kStepLimit));
    }
    c.end(game, x, window);
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
    EXPECT_EQ(game.Errors(), "");
    x.CatchUp();
    ExpectNeverBothMapped(x.Timeline());
  }
}

// A Wayland session whose compositor does not answer: the game takes X11,
// saying once why, unless SDL_VIDEODRIVER chose X11 already.
TEST(Start, WaylandThatDoesNotAnswerFallsBackToX11WithOneLine) {
  const std::string nowhere = "/nonexistent/velmoran-no-compositor";
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
    int lines;  // on stderr
  } cases[] = {
      // The test run names X11 for every game; an empty SDL_VIDEODRIVER
      // names none.
      {"WAYLAND_DISPLAY naming no compositor",
       {{"WAYLAND_DISPLAY", nowhere}, {"SDL_VIDEODRIVER", ""}},
       1},
      {"a Wayland session without WAYLAND_DISPLAY",
       {{"WAYLAND_DISPLAY", ""},
        {"XDG_SESSION_TYPE", "wayland"},
        {"XDG_RUNTIME_DIR", nowhere},
        {"SDL_VIDEODRIVER", ""}},
       1},
      {"X11 chosen", {{"WAYLAND_DISPLAY", nowhere}, {"SDL_VIDEODRIVER", "x11"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XWatch x;
    GameProcess game(kBinary, c.environment);
    Window main = 0;
    ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit))
        << game.Errors();
    ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, kStepLimit));
    game.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
    const std::string errors = game.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.lines) << errors;
    if (c.lines > 0) {
      EXPECT_NE(errors.find("The Wayland display"), std::string::npos) << errors;
      EXPECT_NE(errors.find("using X11 instead"), std::string::npos) << errors;
    }
  }
}

TEST(Start, FailuresAreReportedAndEndWithAnotherStatus) {
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
    bool box;  // whether a message box can be shown
    const char* reason;
  } cases[] = {
      // Without a runtime folder, where Wayland's client library would
      // complain of it.
      {"no display",
       {{"DISPLAY", ":31999"}, {"XDG_RUNTIME_DIR", ""}},
       false,
       "Cannot start the video system"},
      // SDL, left to choose, falls back to a driver that shows nothing.
      {"no display, no driver named",
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"XDG_RUNTIME_DIR", ""}},
       false,
       "no X11 or Wayland display"},
      {"display not answering, no driver named",
       {{"DISPLAY", ":31999"}, {"SDL_VIDEODRIVER", ""}},
       false,
       "no X11 or Wayland display"},
      {"OpenGL below 2.1", {{"MESA_GL_VERSION_OVERRIDE", "1.4"}}, true, "OpenGL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XWatch x;
    GameProcess game(kBinary, c.environment);
    // The report's box carries the program's title; the main window itself
    // is never shown.
    Window box = 0;
    if (c.box) {
      ASSERT_TRUE(x.WaitFor([&] { return (box = x.MappedNamed("Velmoran")) != 0; }, kStartLimit))
          << Describe(x.Timeline());
      const XWatch::Geometry size = x.GeometryOf(box);
      EXPECT_FALSE(size.width == 582 && size.height == 431) << "the main window was shown";
      x.SendClose(box);
    }
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "wait status " << status;
    const std::string errors = game.Errors();
    EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
    // Where nothing can be shown, the game's own line is all there is: no
    // library's complaint beside it.
    if (!c.box) {
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
    x.CatchUp();
    for (const MapChange& change : x.Timeline()) {
      EXPECT_FALSE(change.mapped && change.name == "Velmoran" && change.window != box)
          << "the main window was shown";
    }
    ExpectNeverBothMapped(x.Timeline());
  }
}

// A failure of the first frame: fontconfig finds no font at all, so no text
// can be drawn. It is reported once, in one box (which SDL shows from a
// forked copy of the program), and the program is no longer a handler loop
// that keeps going: SIGTERM ends it with the box up, and nothing of it stays
// on the screen.
TEST(Start, AFailedFirstFrameIsReportedOnceAndSigtermEndsItWithItsBox) {
  char config_path[] = "/tmp/velmoran-no-fonts-XXXXXX";
  const int fd = mkstemp(config_path);
  ASSERT_GE(fd, 0);
  const std::string no_fonts =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig/>\n";
  ASSERT_EQ(write(fd, no_fonts.data(), no_fonts.size()), static_cast<ssize_t>(no_fonts.size()));
  close(fd);
  XWatch x;
  GameProcess game(kBinary, {{"FONTCONFIG_FILE", config_path}});
  // The report goes to stderr first, once the windows are gone; the box that
  // follows carries the program's title.
  const std::string reason = "No font found";
  const bool box_shown = x.WaitFor(
      [&] {
        return game.Errors().find(reason) != std::string::npos && x.MappedNamed("Velmoran") != 0;
      },
      kStartLimit);
  unlink(config_path);
  ASSERT_TRUE(box_shown) << game.Errors() << Describe(x.Timeline());

  game.Signal(SIGTERM);
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "wait status " << status;
  const std::string errors = game.Errors();
  const size_t first = errors.find(reason);
  EXPECT_NE(first, std::string::npos) << errors;
  EXPECT_EQ(errors.find(reason, first + 1), std::string::npos) << "reported twice: " << errors;
  // The box goes with the program: wait for its window to be unmapped.
  EXPECT_TRUE(x.WaitFor([&] { return x.MappedNamed("Velmoran") == 0; }, kExitLimit))
      << "a window stayed: " << Describe(x.Timeline());
}

// Minimizing needs a window manager; a bare X server leaves the window be.
TEST(Start, TheMinimizeSymbolIconifiesTheWindow) {
  XWatch x;
  if (!x.HasWindowManager()) {
    ASSERT_EQ(std::getenv("VELMORAN_WINDOW_MANAGER"), nullptr)
        << "the window manager started for the test is not there";
    GTEST_SKIP() << "no window manager to iconify the window";
  }
  GameProcess game(kBinary);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, kStepLimit));
  Click(main, SymbolPixel(x.Grab(main), &MainFormLayout::SpaceText2));
  EXPECT_TRUE(x.WaitFor([&] { return x.MappedNamed("Velmoran") == 0; }, kStepLimit))
      << "still on the screen";
  EXPECT_TRUE(game.Running());
  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
