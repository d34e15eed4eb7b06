// The real program under a private X server: the splash, then the main window
// with the first balls, never both at once; every way of ending it; and
// failures at start-up reported with a status other than 0. Prints the
// start-up times it sees (process start to splash, to main window).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "assets/built_in_pictures.h"
#include "board_balls.h"
#include "game_process.h"
#include "platform/image/jpeg_codec.h"
#include "platform/render/view_geometry.h"
#include "scene/main_form_layout.h"
#include "x_watch.h"

namespace velmoran {
namespace {

constexpr char kBinary[] = VELMORAN_BINARY;
constexpr Seconds kStartLimit{60};
constexpr Seconds kExitLimit{30};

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
  EXPECT_NEAR(g.x, (x.ScreenWidth() - width) / 2, 1);
  EXPECT_NEAR(g.y, (x.ScreenHeight() - height) / 2, 1);
}

// The built-in picture as the splash must show it: cut to 390 columns.
Image ExpectedSplash() {
  const ByteSpan jpeg = SplashPictureJpeg();
  const Image picture = DecodeJpeg(jpeg.data, jpeg.size);
  Image cut{kTitleFormWidth, picture.height, 3, {}};
  for (int y = 0; y < picture.height; ++y) {
    const auto row = picture.pixels.begin() + y * picture.width * 3;
    cut.pixels.insert(cut.pixels.end(), row, row + kTitleFormWidth * 3);
  }
  return cut;
}

double MeanDifference(const Image& a, const Image& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.size();
}

bool ExitedWith(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

TEST(Start, ShowsTheSplashThenTheMainWindowWithItsFirstBalls) {
  XWatch x;
  GameProcess game(kBinary);

  Window splash = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (splash = x.MappedNamed("TitleForm")) != 0; }, kStartLimit));
  const SteadyTime splash_mapped = std::chrono::steady_clock::now();
  ExpectCentred(x, splash, kTitleFormWidth, kTitleFormHeight);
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
  EXPECT_EQ(x.ClassOf(main), std::make_pair(std::string("velmoran"), std::string("velmoran")))
      << "the desktop entry is found by this class";

  std::vector<BallSeen> balls;
  x.WaitFor([&] { return (balls = BallsInPicture(x.Grab(main))).size() == 3; }, Seconds(5));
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

// Where a click hits the close symbol: the middle of its glyph, one unit up
// its Up vector from its origin (the glyph is 2 high and turns about Up).
std::pair<int, int> CloseSymbolPixel() {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                             kMainFormWidth, kMainFormHeight);
  const SpaceText& symbol = *layout.SpaceText1;
  const PixelPoint p = WorldToPixel(view, symbol.Position() + symbol.Up());
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void RunTool(const std::string& command) {
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Start, EveryWayOfEndingTheGameExitsWithStatusZero) {
  const auto [close_x, close_y] = CloseSymbolPixel();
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
       [close_x = close_x, close_y = close_y](GameProcess&, XWatch&, Window w) {
         RunTool("xdotool mousemove --window " + std::to_string(w) + " " + std::to_string(close_x) +
                 " " + std::to_string(close_y) + " click 1");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XWatch x;
    GameProcess game(kBinary);
    Window window = 0;
    ASSERT_TRUE(x.WaitFor([&] { return (window = x.MappedNamed(c.wait_for)) != 0; }, kStartLimit));
    c.end(game, x, window);
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
    EXPECT_EQ(game.Errors(), "");
    x.WaitFor([] { return false; }, Seconds(0));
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
    if (c.box) {
      std::vector<Window> boxes;
      ASSERT_TRUE(x.WaitFor(
          [&] {
            boxes = x.MappedExcept({"TitleForm", "Velmoran"});
            return !boxes.empty();
          },
          kStartLimit));
      x.SendClose(boxes.front());
    }
    const int status = game.WaitForExit(kExitLimit);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "wait status " << status;
    EXPECT_NE(game.Errors().find(c.reason), std::string::npos) << game.Errors();
    EXPECT_EQ(x.MappedNamed("Velmoran"), 0u);
    ExpectNeverBothMapped(x.Timeline());
  }
}

}  // namespace
}  // namespace velmoran
