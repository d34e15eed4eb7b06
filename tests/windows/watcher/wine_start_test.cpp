// SPDX-License-Identifier: MIT
// velmoran.exe under Wine, watched from the X server that Wine draws on: the
// splash, then the main window with its first balls at their cells' pixels;
// a click selects a ball and a click on a free neighbouring cell moves it,
// and so do the keyboard cursor's keys;
// the close symbol and the window system's close (taskkill's WM_CLOSE) end
// the program with status 0. Prints the start-up times it sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "board_balls.h"
#include "game_process.h"
#include "start_checks.h"
// Last: Xlib's macros (None, Bool) clash with GoogleTest's names.
#include "game_screen.h"
#include "keyboard_play.h"
#include "x_watch.h"

namespace velmoran {
namespace {

// kBinary is velmoran.exe, run by Wine in the test run's session.
const std::vector<std::string> kGameCommand{"wine", kBinary};

// The window system's close, as Windows sends it: taskkill without /f posts
// WM_CLOSE to the program's windows.
void CloseThroughTheWindowSystem() {
  RunTool("wine taskkill /im velmoran.exe >/dev/null 2>&1");
}

// The main window, shown and drawn.
Window WaitForTheMainWindow(XWatch& x) {
  Window main = 0;
  EXPECT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit))
      << "no main window";
  if (main == 0) return 0;
  Image shot;
  EXPECT_TRUE(x.WaitFor([&] { return ShowsTheScene(shot = x.Grab(main)); }, kStepLimit))
      << "the view shows no scene";
  return main;
}

TEST(WineStart, ShowsTheSplashThenTheMainWindowWithItsFirstBalls) {
  XWatch x;
  GameProcess game(kGameCommand);

  Window splash = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (splash = x.MappedNamed("TitleForm")) != 0; }, kStartLimit));
  const SteadyTime splash_mapped = std::chrono::steady_clock::now();
  ExpectCentred(x, splash, kTitleFormWidth, kTitleFormHeight);
  double difference = 255.0;
  EXPECT_TRUE(x.WaitFor(
      [&] {
        return x.MappedNamed("TitleForm") != 0 &&
               (difference = MeanDifference(x.Grab(splash), ExpectedSplash())) < 1.0;
      },
      kStepLimit))
      << "mean difference from the picture " << difference;

  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  const SteadyTime main_mapped = std::chrono::steady_clock::now();
  ASSERT_EQ(WaitForTheMainWindow(x), main);
  const SteadyTime main_drawn = std::chrono::steady_clock::now();
  ExpectCentred(x, main, kMainFormWidth, kMainFormHeight);
  // Wine hands the window's small and big icons on to X11: the program's
  // own 16 and 32 pixel pictures, not SDL's one picture scaled.
  const std::vector<std::string> icons = x.IconSizes(main);
  EXPECT_EQ(std::set<std::string>(icons.begin(), icons.end()),
            (std::set<std::string>{"16x16", "32x32"}));

  const std::vector<BallSeen> balls = BallsInPicture(x.Grab(main));
  ASSERT_EQ(balls.size(), 3u);
  for (const BallSeen& ball : balls) {
    SCOPED_TRACE("ball on " + std::to_string(ball.x_index) + "," + std::to_string(ball.z_index));
    EXPECT_NE(ball.colour, "unknown");
  }

  CloseThroughTheWindowSystem();
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  x.CatchUp();
  ExpectNeverBothMapped(x.Timeline());
  std::cout << "start-up under Wine: splash mapped " << Ms(game.Started(), splash_mapped)
            << " ms, main window mapped " << Ms(game.Started(), main_mapped) << " ms, drawn "
            << Ms(game.Started(), main_drawn) << " ms" << std::endl;
}

TEST(WineStart, AClickSelectsABallAndAClickOnAFreeNeighbourMovesIt) {
  XWatch x;
  GameProcess game(kGameCommand);
  const Window main = WaitForTheMainWindow(x);
  ASSERT_NE(main, 0u);
  const Image before = x.Grab(main);
  const std::vector<BallSeen> first = BallsInPicture(before);
  ASSERT_EQ(first.size(), 3u);
  const BallSeen ball = first.front();

  // Selected, the ball bounces: the pixels round it change.
  const std::pair<int, int> at{ball.pixel_x, ball.pixel_y};
  Click(main, at);
  int changed = 0;
  EXPECT_TRUE(
      x.WaitFor([&] { return (changed = ChangedPixelsAround(before, x.Grab(main), at, 30)) > 20; },
                kStepLimit))
      << "the ball does not bounce: " << changed << " pixels changed round it";

  // A free cell beside it is always reachable.
  const auto [to_x, to_z] = FreeNeighbourOf(first, ball);
  ASSERT_NE(to_x, 0) << "no free neighbour";
  Click(main, CellPixel(to_x, to_z, kBoardTopHeight));

  // The ball stands on the new cell and, since five in a row cannot come
  // of four balls, three new ones have grown: six balls in all, the two
  // that did not move still where they were.
  std::vector<BallSeen> after;
  const auto grown = [&] {
    after = BallsInPicture(x.Grab(main));
    if (after.size() != 6) return false;
    for (const BallSeen& b : after) {
      if (b.colour == "unknown") return false;
    }
    return true;
  };
  ASSERT_TRUE(x.WaitFor(grown, kStepLimit)) << DescribeBalls(after);
  const BallSeen* moved = BallOn(after, to_x, to_z);
  ASSERT_NE(moved, nullptr) << "nothing on " << to_x << "," << to_z << ": " << DescribeBalls(after);
  EXPECT_EQ(moved->colour, ball.colour);
  for (auto it = first.begin() + 1; it != first.end(); ++it) {
    const BallSeen* stayed = BallOn(after, it->x_index, it->z_index);
    ASSERT_NE(stayed, nullptr) << DescribeBalls(after);
    EXPECT_EQ(stayed->colour, it->colour);
  }

  CloseThroughTheWindowSystem();
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
}

// Without a pointer: the keyboard cursor selects and moves a ball, then
// closes the game on the close symbol.
TEST(WineStart, TheKeyboardCursorMovesABallAndClosesTheGame) {
  XWatch x;
  GameProcess game(kGameCommand);
  const Window main = WaitForTheMainWindow(x);
  ASSERT_NE(main, 0u);
  EXPECT_EQ(PlayAMoveAndCloseByKeys(x, main), "");
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
}

TEST(WineStart, TheCloseSymbolAndTheWindowSystemsCloseExitWithStatusZero) {
  const struct {
    const char* name;
    void (*close)(XWatch&, Window);
  } cases[] = {
      {"click on the close symbol",
       [](XWatch& x, Window w) { Click(w, SymbolPixel(x.Grab(w), &MainFormLayout::SpaceText1)); }},
      {"WM_CLOSE from taskkill", [](XWatch&, Window) { CloseThroughTheWindowSystem(); }},
      {"close request of the window manager", [](XWatch& x, Window w) { x.SendClose(w); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XWatch x;
    GameProcess game(kGameCommand);
    const Window main = WaitForTheMainWindow(x);
    ASSERT_NE(main, 0u);
    c.close(x, main);
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
  }
}

// `shot` sampled down to `width` x `height`, each pixel from the middle of
// the area it covers.
Image Scaled(const Image& shot, int width, int height) {
  Image scaled{width, height, 3, {}};
  for (int y = 0; y < height; ++y) {
    const int from_y = static_cast<int>((y + 0.5) * shot.height / height);
    for (int x = 0; x < width; ++x) {
      const int from_x = static_cast<int>((x + 0.5) * shot.width / width);
      const auto p = shot.pixels.begin() + (std::ptrdiff_t{from_y} * shot.width + from_x) * 3;
      scaled.pixels.insert(scaled.pixels.end(), p, p + 3);
    }
  }
  return scaled;
}

// Run at 150 %, in a prefix of its own at 144 dots per inch
// (tests/windows/tests.cmake): the window is one and a half times the
// layout's size, and what it shows is the layout's look drawn at that
// resolution, so that scaled back the first balls stand at their cells'
// pixels. The icons are drawn for that resolution too.
TEST(WineScaled, TheWindowKeepsTheLayoutsLookAtOneAndAHalfTimesItsSize) {
  XWatch x;
  GameProcess game(kGameCommand);
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  const XWatch::Geometry size = x.GeometryOf(main);
  EXPECT_EQ(size.width, 873);   // 582 x 1.5
  EXPECT_EQ(size.height, 647);  // 431 x 1.5, rounded up
  Image shot;
  ASSERT_TRUE(x.WaitFor([&] { return ShowsTheScene(shot = x.Grab(main)); }, kStepLimit));
  const std::vector<BallSeen> balls = BallsInPicture(Scaled(shot, kMainFormWidth, kMainFormHeight));
  ASSERT_EQ(balls.size(), 3u) << DescribeBalls(balls);
  for (const BallSeen& ball : balls) {
    SCOPED_TRACE("ball on " + std::to_string(ball.x_index) + "," + std::to_string(ball.z_index));
    EXPECT_NE(ball.colour, "unknown");
  }
  const std::vector<std::string> icons = x.IconSizes(main);
  EXPECT_EQ(std::set<std::string>(icons.begin(), icons.end()),
            (std::set<std::string>{"24x24", "48x48"}));
  CloseThroughTheWindowSystem();
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
}

// The displays' resolution of the session's Wine prefix, in dots per inch,
// as the registry holds it; 0 when it cannot be read.
int PrefixDpi() {
  FILE* query =
      popen("wine reg query 'HKCU\\Control Panel\\Desktop' /v LogPixels 2>/dev/null", "r");
  if (query == nullptr) return 0;
  char line[256];
  int dpi = 0;
  while (std::fgets(line, sizeof line, query) != nullptr) {
    if (const char* hex = std::strstr(line, "0x"))
      dpi = static_cast<int>(std::strtol(hex, nullptr, 16));
  }
  pclose(query);
  return dpi;
}

// The resolution that every program of the prefix started from now on sees.
void SetPrefixDpi(int dpi) {
  RunTool("wine reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " +
          std::to_string(dpi) + " /f >/dev/null 2>&1");
}

// `picture` scaled smoothly to `width` x `height`: each pixel interpolated
// linearly between the four whose centres surround its own.
Image Resampled(const Image& picture, int width, int height) {
  Image resampled{width, height, 3, {}};
  const auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, picture.width - 1);
    y = std::clamp(y, 0, picture.height - 1);
    return picture.pixels[(std::size_t(y) * picture.width + x) * 3 + c];
  };
  for (int y = 0; y < height; ++y) {
    const double from_y = (y + 0.5) * picture.height / height - 0.5;
    const int y0 = static_cast<int>(std::floor(from_y));
    const double fy = from_y - y0;
    for (int x = 0; x < width; ++x) {
      const double from_x = (x + 0.5) * picture.width / width - 0.5;
      const int x0 = static_cast<int>(std::floor(from_x));
      const double fx = from_x - x0;
      for (int c = 0; c < 3; ++c) {
        const double top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        const double bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        resampled.pixels.push_back(static_cast<std::uint8_t>(top * (1 - fy) + bottom * fy + 0.5));
      }
    }
  }
  return resampled;
}

// At 100, 150 and 200 %, the splash window is the layout's size times the
// scale and shows the picture whole, drawn for that size: at 100 % and 200 %
// the rendition made for it pixel for pixel, at 150 % the one of twice the
// size scaled down, never the smaller one stretched. Each row starts the
// game anew at that resolution; the session's own is set again at the end.
TEST(WineDensity, TheSplashShowsThePictureDrawnForItsResolution) {
  const int session_dpi = PrefixDpi();
  ASSERT_GT(session_dpi, 0) << "the prefix's resolution cannot be read";
  const struct SessionDpiAgain {
    int dpi;
    ~SessionDpiAgain() { SetPrefixDpi(dpi); }
  } session_dpi_again{session_dpi};
  const Image small = ExpectedSplash(1), large = ExpectedSplash(2);
  // The mean difference per channel allowed: 0 is seen at 100 % and 200 %,
  // 0.3 at 150 %, where the window's smooth scaling and the test's differ
  // a little; there the smaller picture stretched strays by 3.6.
  constexpr double kTolerance = 1.0;
  const struct {
    int dpi;
    Image expected;
  } rows[] = {
      {96, small},
      {144, Resampled(large, kTitleFormWidth * 3 / 2, kTitleFormHeight * 3 / 2)},
      {192, large},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.dpi) + " dpi");
    SetPrefixDpi(row.dpi);
    XWatch x;
    GameProcess game(kGameCommand);
    Window splash = 0;
    ASSERT_TRUE(x.WaitFor([&] { return (splash = x.MappedNamed("TitleForm")) != 0; }, kStartLimit));
    ExpectCentred(x, splash, row.expected.width, row.expected.height);
    double difference = 255.0;
    EXPECT_TRUE(x.WaitFor(
        [&] {
          if (x.MappedNamed("TitleForm") == 0) return false;
          difference = MeanDifference(x.Grab(splash), row.expected);
          return difference < kTolerance;
        },
        kStepLimit))
        << "mean difference from the picture " << difference;
    std::cout << row.dpi << " dpi: the splash differs from the picture drawn for it by "
              << difference << " on average" << std::endl;
    ASSERT_NE(WaitForTheMainWindow(x), 0u);
    CloseThroughTheWindowSystem();
    EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  }
}

}  // namespace
}  // namespace velmoran
