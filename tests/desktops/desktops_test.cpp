// SPDX-License-Identifier: MIT
// The game on a Wayland compositor of a common Linux desktop (weston,
// mutter, kwin, sway), nested in the test's X server on its X11 backend
// (tests/desktops/with_nested_compositor.sh): started with both DISPLAY and
// WAYLAND_DISPLAY set, as a desktop session sets them, it takes Wayland;
// then it is played, dragged, minimized and closed, each judged from
// screenshots of the compositor's output, from the game's protocol log
// (WAYLAND_DEBUG) and from its exit. At an output scale of 2 its window
// draws at double density. Nothing else reaches stderr.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board_balls.h"
#include "game_process.h"
#include "game_screen.h"
#include "scene/main_form_layout.h"
#include "start_checks.h"
#include "x_watch.h"

namespace velmoran {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Where the game's window lies on the screen: the box of the pixels of its
// background colour, which nothing of the compositors here shows.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Box> FindGameWindow(const Image& screen) {
  int left = screen.width, top = screen.height, right = -1, bottom = -1;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const std::uint8_t* p = &screen.pixels[(static_cast<std::size_t>(y) * screen.width + x) * 3];
      if (std::abs(p[0] - 58) + std::abs(p[1] - 110) + std::abs(p[2] - 165) > 6) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return Box{left, top, right - left + 1, bottom - top + 1};
}

// `box` of the screen in the window's logical pixels: each the mean of its
// scale x scale pixels on the screen.
Image LogicalCrop(const Image& screen, const Box& box, int scale) {
  Image part{box.width / scale, box.height / scale, 3, {}};
  part.pixels.reserve(static_cast<std::size_t>(part.width) * part.height * 3);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            const std::size_t at =
                (static_cast<std::size_t>(box.y + y * scale + dy) * screen.width + box.x +
                 x * scale + dx) *
                3;
            sum += screen.pixels[at + c];
          }
        }
        part.pixels.push_back(static_cast<std::uint8_t>(sum / (scale * scale)));
      }
    }
  }
  return part;
}

// Protocol lines (WAYLAND_DEBUG) left out: what else the game said.
std::string WithoutProtocol(const std::string& errors) {
  static const std::regex kProtocolLine(R"(^\[ *[0-9]+\.[0-9]+\] .*$)");
  std::istringstream lines(errors);
  std::string line, rest;
  while (std::getline(lines, line)) {
    if (!std::regex_match(line, kProtocolLine)) rest += line + "\n";
  }
  return rest;
}

bool Says(const GameProcess& game, const std::string& request) {
  return game.Errors().find(request) != std::string::npos;
}

// The protocol log's last lines about the pointer, the keyboard and the
// window's toplevel: what the game saw and asked.
std::string LastInput(const GameProcess& game) {
  static const std::regex kInput(R"(wl_pointer|wl_keyboard|xdg_toplevel)");
  std::istringstream lines(game.Errors());
  std::vector<std::string> seen;
  std::string line;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, kInput)) seen.push_back(line);
  }
  std::string last;
  for (std::size_t i = seen.size() > 20 ? seen.size() - 20 : 0; i < seen.size(); ++i) {
    last += seen[i] + "\n";
  }
  return last;
}

// Where the game last had the pointer, in its window's logical pixels: the
// last two arguments of its last pointer enter or motion.
std::optional<std::pair<double, double>> PointerSeenAt(const GameProcess& game) {
  static const std::regex kPointerAt(
      R"(wl_pointer@[0-9]+\.(?:enter|motion)\([^)]*?(-?[0-9.]+), (-?[0-9.]+)\))");
  const std::string errors = game.Errors();
  std::optional<std::pair<double, double>> at;
  for (std::sregex_iterator i(errors.begin(), errors.end(), kPointerAt), end; i != end; ++i) {
    at = std::make_pair(std::stod((*i)[1]), std::stod((*i)[2]));
  }
  return at;
}

// How many releases of the left button the game has seen.
std::size_t ReleasesSeen(const GameProcess& game) {
  static const std::regex kRelease(R"(wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 272, 0\))");
  const std::string errors = game.Errors();
  return static_cast<std::size_t>(
      std::distance(std::sregex_iterator(errors.begin(), errors.end(), kRelease), {}));
}

// The compositor's own close of the focused window, as xdotool's keys
// (weston has none).
std::string CompositorClose(const std::string& compositor) {
  return compositor == "sway" ? "super+shift+q" : "alt+F4";
}

// The game on the compositor, found on the screen.
class OnCompositor {
 public:
  OnCompositor()
      : game_(kBinary, {{"SDL_VIDEODRIVER", ""}, {"WAYLAND_DEBUG", "client"}}),
        scale_(std::atoi(Environment("VELMORAN_OUTPUT_SCALE").c_str())) {}

  GameProcess& Game() { return game_; }
  int Scale() const { return scale_; }
  const Box& Window() const { return box_; }

  // Waits until the board shows in a window of the layout's size at the
  // output's scale, within a pixel or two.
  bool WaitForTheBoard() {
    return x_.WaitFor(
        [&] {
          const Image screen = x_.Grab(x_.Root());
          const std::optional<Box> box = FindGameWindow(screen);
          if (!box || std::abs(box->width - kMainFormWidth * scale_) > 2 ||
              std::abs(box->height - kMainFormHeight * scale_) > 2) {
            return false;
          }
          box_ = *box;
          return ShowsTheScene(LogicalCrop(screen, box_, scale_));
        },
        kStartLimit);
  }
  // What the window shows now, in its logical pixels.
  Image ShotNow() { return LogicalCrop(x_.Grab(x_.Root()), box_, scale_); }
  // xdotool's arguments for the pointer at (x, y) of the window's logical
  // pixels.
  std::string At(int x, int y) const {
    return "mousemove " + std::to_string(box_.x + x * scale_) + " " +
           std::to_string(box_.y + y * scale_);
  }
  // Puts the pointer at (x, y) of the window's logical pixels and waits
  // until the game has it there.
  bool PointTo(int x, int y) {
    RunTool("xdotool " + At(x, y));
    return x_.WaitFor(
        [&] {
          const std::optional<std::pair<double, double>> seen = PointerSeenAt(game_);
          return seen && std::abs(seen->first - x) <= 1.0 && std::abs(seen->second - y) <= 1.0;
        },
        kStepLimit);
  }
  // Waits until the window is found again, anywhere.
  bool WaitUntilFound(const std::function<bool(const Box&)>& where) {
    return x_.WaitFor(
        [&] {
          const std::optional<Box> box = FindGameWindow(x_.Grab(x_.Root()));
          if (!box || !where(*box)) return false;
          box_ = *box;
          return true;
        },
        kStepLimit);
  }
  // Waits until the window is found twice running at the same place.
  bool WaitUntilSettled() {
    Box before = box_;
    bool seen = false;
    return WaitUntilFound([&](const Box& now) {
      const bool same = seen && now.x == before.x && now.y == before.y;
      before = now;
      seen = true;
      return same;
    });
  }

  XWatch& X() { return x_; }

 private:
  XWatch x_;
  GameProcess game_;
  int scale_;
  Box box_;
};

TEST(Desktop, TheGameTakesWaylandPlaysDragsMinimizesAndCloses) {
  const std::string compositor = Environment("VELMORAN_COMPOSITOR");
  ASSERT_FALSE(compositor.empty()) << "run by with_nested_compositor.sh";
  OnCompositor on;
  SCOPED_TRACE(compositor + " at scale " + std::to_string(on.Scale()));
  GameProcess& game = on.Game();

  // Both DISPLAY and WAYLAND_DISPLAY are set: the game's window is the
  // compositor's, not one of the X server's.
  ASSERT_TRUE(on.WaitForTheBoard()) << "no board on the compositor's output\n"
                                    << WithoutProtocol(game.Errors());
  EXPECT_TRUE(Says(game, "xdg_toplevel")) << "the game took no Wayland window";
  EXPECT_EQ(on.X().MappedNamed("Velmoran"), 0u) << "the game took X11";
  if (on.Scale() != 1) {
    // Drawn at the output's density: the surface's buffers are scaled.
    EXPECT_TRUE(Says(game, "set_buffer_scale(" + std::to_string(on.Scale()) + ")"));
  }

  // Weston 10's X11 backend, nested here, passes input on unreliably
  // under load (in some runs no pointer event at all, and no key): there
  // the game's start, its driver, its density and its end are judged, and
  // not its input.
  if (compositor == "weston") {
    game.Signal(SIGTERM);
    EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
    EXPECT_EQ(WithoutProtocol(game.Errors()), "");
    GTEST_SKIP() << "weston's nested X11 backend: input not judged";
  }
  // The pointer over the window reaches the game.
  const std::string corner =
      on.At(kMainFormWidth - 4, kMainFormHeight - 4);  // no ball, no symbol there
  RunTool("xdotool " + corner);
  static const std::regex kPointerEnter(R"(wl_pointer@[0-9]+\.enter\()");
  ASSERT_TRUE(
      on.X().WaitFor([&] { return std::regex_search(game.Errors(), kPointerEnter); }, kStepLimit))
      << "the pointer never reached the game\n"
      << LastInput(game);

  // Play: a ball clicked bounces. The pointer goes to the window's corner
  // then, so that the compositor's cursor changes nothing round the ball.
  // Where the compositor has settled the window: some place it once more
  // after its first frame.
  ASSERT_TRUE(on.WaitUntilSettled()) << "the window never settled";
  const std::vector<BallSeen> balls = BallsInPicture(on.ShotNow());
  ASSERT_FALSE(balls.empty());
  const BallSeen& ball = balls.front();
  const Image before = on.ShotNow();
  // The press goes only once the game has the pointer over the ball: sent
  // with the motion at once, it can reach the game while the pointer is
  // still where the game last saw it, off the ball. Nested mutter passes on
  // no motion at all between the pointer's entry and its first button
  // event (its press at the ball came with the pointer at the corner,
  // where it entered): a click in the corner, where nothing is, comes
  // first. The pointer leaves for the corner once the game has seen the
  // click's release.
  RunTool("xdotool click 1");
  ASSERT_TRUE(on.X().WaitFor([&] { return ReleasesSeen(game) > 0; }, kStepLimit))
      << "the game saw no click in its corner\n"
      << LastInput(game);
  ASSERT_TRUE(on.PointTo(ball.pixel_x, ball.pixel_y))
      << "the game never had the pointer at the ball (" << ball.pixel_x << ", " << ball.pixel_y
      << ")\n"
      << LastInput(game);
  const std::size_t releases = ReleasesSeen(game);
  RunTool("xdotool click 1");
  ASSERT_TRUE(on.X().WaitFor([&] { return ReleasesSeen(game) > releases; }, kStepLimit))
      << "the game saw no click on the ball\n"
      << LastInput(game);
  RunTool("xdotool " + corner);
  double difference = 0.0;
  EXPECT_TRUE(on.X().WaitFor(
      [&] {
        difference = PatchDifference(before, on.ShotNow(), ball.pixel_x, ball.pixel_y, 14);
        return difference > 4.0;
      },
      kStepLimit))
      << "the ball does not bounce; mean change round it " << difference;

  // The drag band: the compositor's own move, asked at the press; the
  // pointer travels once the game has asked it.
  ASSERT_TRUE(on.WaitUntilSettled()) << "the window never settled";
  const Box start = on.Window();
  RunTool("xdotool " + on.At(200, 30) + " mousedown 1");
  const bool asked = on.X().WaitFor([&] { return Says(game, ".move("); }, kStepLimit);
  RunTool(
      "xdotool mousemove_relative 40 20 sleep 0.05 mousemove_relative 60 40 sleep 0.05"
      " mouseup 1");
  EXPECT_TRUE(asked) << "no move asked of the compositor\n" << LastInput(game);
  Box last = start;
  EXPECT_TRUE(on.WaitUntilFound([&](const Box& now) {
    last = now;
    return std::abs(now.x - start.x - 100) <= 2 && std::abs(now.y - start.y - 60) <= 2;
  })) << "the window did not move by (100, 60) from ("
      << start.x << ", " << start.y << "): it is at (" << last.x << ", " << last.y << "), "
      << last.width << " x " << last.height;

  // The minimize symbol.
  const std::pair<int, int> minimize = SymbolPixel(on.ShotNow(), &MainFormLayout::SpaceText2);
  RunTool("xdotool " + on.At(minimize.first, minimize.second) + " click 1");
  EXPECT_TRUE(on.X().WaitFor([&] { return Says(game, "set_minimized("); }, kStepLimit))
      << "the game asked no minimize\n"
      << LastInput(game);
  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
  EXPECT_EQ(WithoutProtocol(game.Errors()), "");
}

TEST(Desktop, TheCompositorsCloseEndsTheGame) {
  const std::string compositor = Environment("VELMORAN_COMPOSITOR");
  ASSERT_FALSE(compositor.empty()) << "run by with_nested_compositor.sh";
  if (compositor == "weston") GTEST_SKIP() << "weston has no close of its own";
  OnCompositor on;
  SCOPED_TRACE(compositor);
  ASSERT_TRUE(on.WaitForTheBoard()) << WithoutProtocol(on.Game().Errors());
  // The keyboard goes to the window once it is clicked, away from the drag
  // band (whose press starts the compositor's move) and from every object;
  // the key follows once the game has seen the click's release, in the
  // window where the compositor has settled it.
  ASSERT_TRUE(on.WaitUntilSettled()) << "the window never settled";
  // The pointer moves first, to and fro until the game has it: one left
  // where the first test ended enters the new window on sway only with a
  // motion that comes once sway has the window there.
  int step = 0;
  ASSERT_TRUE(on.X().WaitFor(
      [&] {
        const int d = 4 + 2 * (step++ % 2);
        RunTool("xdotool " + on.At(kMainFormWidth - d, kMainFormHeight - d));
        return PointerSeenAt(on.Game()).has_value();
      },
      kStepLimit))
      << "the game never had the pointer\n"
      << LastInput(on.Game());
  RunTool("xdotool click 1");
  ASSERT_TRUE(on.X().WaitFor([&] { return ReleasesSeen(on.Game()) > 0; }, kStepLimit))
      << "the game saw no click\n"
      << LastInput(on.Game());
  RunTool("xdotool key " + CompositorClose(compositor));
  EXPECT_TRUE(ExitedWith(on.Game().WaitForExit(kExitLimit), 0)) << LastInput(on.Game());
  EXPECT_EQ(WithoutProtocol(on.Game().Errors()), "");
}

}  // namespace
}  // namespace velmoran
