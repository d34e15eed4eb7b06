// SPDX-License-Identifier: MIT
// The real program under a private X server: the splash, then the main window
// with the first balls, never both at once; every way of ending it; and
// failures at start-up reported with a status other than 0. Prints the
// start-up times it sees (process start to splash, to main window).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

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
#include "x_watch.h"

namespace velmoran {
namespace {

double Ms(SteadyTime from, SteadyTime to) {
  return Seconds(to - from).count() * 1000.0;
}

// Fails when TitleForm and Velmoran were ever mapped at the same time.
void ExpectNeverBothMapped(const std::vector<MapChange>& timeline) {
  int mapped = 0;
  for (const MapChange& change : timeline) {
    if (change.name != "TitleForm" && change.name != "Velmoran") continue;
    mapped += change.mapped ? 1 : -1;
    EXPECT_LE(mapped, 1) << change.name << " mapped while the other window was";
  }
}

void ExpectCentred(const XWatch& x, Window window, int width, int height) {
  const XWatch::Geometry g = x.GeometryOf(window);
  EXPECT_EQ(g.width, width);
  EXPECT_EQ(g.height, height);
  // SDL centres in whole pixels, rounding down.
  const int centre_x = (x.ScreenWidth() - width) / 2;
  const int centre_y = (x.ScreenHeight() - height) / 2;
  EXPECT_LE(std::abs(g.x - centre_x), 1) << "left edge at " << g.x << ", centred at " << centre_x;
  EXPECT_LE(std::abs(g.y - centre_y), 1) << "top edge at " << g.y << ", centred at " << centre_y;
}

// The built-in picture as the splash must show it: cut to 390 columns.
Image ExpectedSplash() {
  const ByteSpan jpeg = SplashPictureJpeg();
  const Image picture = DecodeJpeg(jpeg.data, jpeg.size);
  Image cut{kTitleFormWidth, picture.height, 3, {}};
  for (int y = 0; y < picture.height; ++y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t{y} * picture.width * 3;
    cut.pixels.insert(cut.pixels.end(), row, row + std::ptrdiff_t{kTitleFormWidth} * 3);
  }
  return cut;
}

double MeanDifference(const Image& a, const Image& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / static_cast<double>(a.pixels.size());
}

// The timeline as text, for failure messages.
std::string Describe(const std::vector<MapChange>& timeline) {
  std::string text;
  for (const MapChange& change : timeline) {
    text += (change.mapped ? "\n  mapped " : "\n  unmapped ") + std::to_string(change.window) +
            " \"" + change.name + "\"";
  }
  return text;
}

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
      Seconds(10)))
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
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(first_frame = x.Grab(main)); }, Seconds(5)));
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

// Where a click hits one of the window-command symbols now. Both are light
// (white, grey) on the blue background and turn about their Up axes, so the
// pixel taken is one whose 3 x 3 neighbourhood is lit, nearest that axis,
// between the glyph's origin and two units up its Up vector (it is 2 high).
std::pair<int, int> SymbolPixel(const Image& shot, SpaceText* MainFormLayout::*symbol_field) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                             kMainFormWidth, kMainFormHeight);
  const SpaceText& symbol = *(layout.*symbol_field);
  const PixelPoint bottom = WorldToPixel(view, symbol.Position());
  const PixelPoint top = WorldToPixel(view, symbol.Position() + symbol.Up() * 2.0f);
  const auto lit = [&shot](int x, int y) {
    for (int j = y - 1; j <= y + 1; ++j) {
      for (int i = x - 1; i <= x + 1; ++i) {
        const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(j) * shot.width + i) * 3];
        if (std::min({p[0], p[1], p[2]}) < 110) return false;
      }
    }
    return true;
  };
  for (int dx = 0; dx <= 8; ++dx) {
    for (int y = static_cast<int>(top.y); y <= static_cast<int>(bottom.y); ++y) {
      for (const int x : {static_cast<int>(top.x) - dx, static_cast<int>(top.x) + dx}) {
        if (lit(x, y)) return {x, y};
      }
    }
  }
  ADD_FAILURE() << "no " << symbol.Name() << " to be seen";
  return {0, 0};
}

TEST(Start, EveryWayOfEndingTheGameExitsWithStatusZero) {
  const struct {
    const char* name;
    const char* wait_for;  // the window that must be up first
    std::function<void(GameProcess&, XWatch&, Window)> end;
  } cases[] = {
      {"SIGTERM", "Velmoran", [](GameProcess& g, XWatch&, Window) { g.Signal(SIGTERM); }},
      {"SIGINT", "Velmoran", [](GameProcess& g, XWatch&, Window) { g.Signal(SIGINT); }},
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
      ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(window)); }, Seconds(5)));
    }
    c.end(game, x, window);
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
    EXPECT_EQ(game.Errors(), "");
    x.CatchUp();
    ExpectNeverBothMapped(x.Timeline());
  }
}

TEST(Start, FailuresAreReportedAndEndWithAnotherStatus) {
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
    bool box;  // whether a message box can be shown
    const char* reason;
  } cases[] = {
      {"no display", {{"DISPLAY", ":31999"}}, false, "Cannot start the video system"},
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
    EXPECT_NE(game.Errors().find(c.reason), std::string::npos) << game.Errors();
    x.CatchUp();
    for (const MapChange& change : x.Timeline()) {
      EXPECT_FALSE(change.mapped && change.name == "Velmoran" && change.window != box)
          << "the main window was shown";
    }
    ExpectNeverBothMapped(x.Timeline());
  }
}

// Minimizing needs a window manager; a bare X server leaves the window be.
TEST(Start, TheMinimizeSymbolIconifiesTheWindow) {
  XWatch x;
  if (!x.HasWindowManager()) GTEST_SKIP() << "no window manager to iconify the window";
  GameProcess game(kBinary);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, Seconds(5)));
  Click(main, SymbolPixel(x.Grab(main), &MainFormLayout::SpaceText2));
  EXPECT_TRUE(x.WaitFor([&] { return x.MappedNamed("Velmoran") == 0; }, Seconds(10)))
      << "still on the screen";
  EXPECT_TRUE(game.Running());
  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
