// SPDX-License-Identifier: MIT
// The real program in a headless sway session (with_sway.sh): the splash,
// then the main window at its own size with its first balls; a move, the
// drag band, a camera key, a tile that does not stretch the window, Escape;
// and a window in sway's scratchpad, which draws no frames; what the idle
// frames bring the compositor, at output scale 1 and 2. Each step waits
// for what it judges, polling with a generous limit, and prints what it saw
// when it gives up. One case sets the output's scale to 2 for a while.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board_balls.h"
#include "game/board_state.h"
#include "game_process.h"
#include "game_screen.h"
#include "keyboard_play.h"
#include "scene/main_form_layout.h"
#include "start_checks.h"
#include "sway_session.h"
#include "virtual_input.h"

namespace velmoran {
namespace {

const char* Game() {
  const char* game = std::getenv("VELMORAN_GAME");
  return game != nullptr ? game : "velmoran";
}

// Asks `done` every 20 ms until it holds or `limit` has passed.
bool Poll(const std::function<bool()>& done, Seconds limit) {
  const SteadyTime end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string Describe(const SwayRect& r) {
  return std::to_string(r.width) + " x " + std::to_string(r.height) + " at (" +
         std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
}

std::string Describe(const std::vector<BallSeen>& balls) {
  std::string text;
  for (const BallSeen& b : balls) {
    text += " " + b.colour + "@" + std::to_string(b.x_index) + "," + std::to_string(b.z_index);
  }
  return text.empty() ? " none" : text;
}

// The main window once it is on the screen, showing the scene.
SwayWindow WaitForTheBoard() {
  SwayWindow main;
  EXPECT_TRUE(Poll(
      [&] {
        const std::vector<SwayWindow> windows = SwayWindows();
        const SwayWindow* found = Named(windows, "Velmoran");
        if (found == nullptr) return false;
        main = *found;
        return ShowsTheScene(Screenshot(main.rect));
      },
      kStartLimit))
      << "no main window showing the scene";
  return main;
}

// Whether a ball of `ball` on the screen covers the pixel `click`: each is
// a disc round its centre's pixel, the centre at any of `heights`.
bool Covers(const BallSeen& ball, std::pair<int, int> click, const std::vector<float>& heights) {
  constexpr float kRadius = 0.48f;  // a grown ball's
  for (const float height : heights) {
    const auto [cx, cy] = CellPixel(ball.x_index, ball.z_index, height);
    const auto [tx, ty] = CellPixel(ball.x_index, ball.z_index, height + kRadius);
    const double radius = std::hypot(tx - cx, ty - cy) + 3.0;
    if (std::hypot(click.first - cx, click.second - cy) < radius) return true;
  }
  return false;
}

// Four heights of a selected ball's centre, from rest to the top of its
// bounce.
std::vector<float> BounceHeights() {
  std::vector<float> heights;
  for (int i = 0; i <= 3; ++i)
    heights.push_back(static_cast<float>(kBallRestHeight + (kBounceTop - kBallRestHeight) * i / 3));
  return heights;
}

// The nearest free cell that `ball` can reach through free cells and whose
// click point no ball covers, the selected one at every height of its bounce
// (a ball in front of a cell hides its middle). {0, 0} when there is none.
std::pair<int, int> ClearTarget(const BallSeen& ball, const std::vector<BallSeen>& balls) {
  bool taken[12][12] = {};
  for (const BallSeen& b : balls) taken[b.x_index][b.z_index] = true;
  bool seen[12][12] = {};
  std::vector<std::pair<int, int>> queue{{ball.x_index, ball.z_index}};
  seen[ball.x_index][ball.z_index] = true;
  const int steps[4][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& step : steps) {
      const int x = queue[next].first + step[0], z = queue[next].second + step[1];
      if (x < 1 || x > 10 || z < 1 || z > 10 || taken[x][z] || seen[x][z]) continue;
      seen[x][z] = true;
      queue.emplace_back(x, z);
      const auto click = CellPixel(x, z, kBoardTopHeight);
      const bool covered = std::any_of(balls.begin(), balls.end(), [&](const BallSeen& b) {
        const bool selected = b.x_index == ball.x_index && b.z_index == ball.z_index;
        return Covers(b, click, selected ? BounceHeights() : std::vector<float>{kBallRestHeight});
      });
      if (!covered) return {x, z};
    }
  }
  return {0, 0};
}

TEST(Wayland, SplashBoardMoveDragCameraTileAndEscape) {
  const SwayRect screen = OutputRect();
  VirtualInput input(screen.width, screen.height);
  GameProcess game(Game());

  // The splash floats at its own size and shows the picture; the two
  // windows are never up together.
  const Image expected = ExpectedSplash();
  double difference = 255.0;
  SwayRect splash;
  bool both = false;
  EXPECT_TRUE(Poll(
      [&] {
        const std::vector<SwayWindow> windows = SwayWindows();
        both = both ||
               (Named(windows, "TitleForm") != nullptr && Named(windows, "Velmoran") != nullptr);
        const SwayWindow* found = Named(windows, "TitleForm");
        if (found == nullptr || !found->floating) return false;
        splash = found->rect;
        difference = MeanDifference(Screenshot(splash), expected);
        return difference < 1.0;
      },
      kStartLimit))
      << "splash " << Describe(splash) << ", mean difference from the picture " << difference;
  EXPECT_EQ(splash.width, kTitleFormWidth);
  EXPECT_EQ(splash.height, kTitleFormHeight);

  // The main window floats at the layout's size with the first three balls.
  SwayWindow main = WaitForTheBoard();
  ASSERT_TRUE(main.floating) << "the main window was tiled: " << Describe(main.rect);
  ASSERT_EQ(main.rect.width, kMainFormWidth) << Describe(main.rect);
  ASSERT_EQ(main.rect.height, kMainFormHeight) << Describe(main.rect);
  EXPECT_FALSE(both) << "the splash and the main window were up together";
  const std::vector<BallSeen> first = BallsInPicture(Screenshot(main.rect));
  ASSERT_EQ(first.size(), 3u) << Describe(first);

  // A move: the ball selected (it bounces), then a free cell it can reach
  // clicked; the ball lands there and three new balls grow.
  const BallSeen& ball = first.front();
  const auto target = ClearTarget(ball, first);
  ASSERT_NE(target.first, 0) << "no cell to move to from " << ball.x_index << "," << ball.z_index
                             << " on a board with" << Describe(first);
  const Image before = Screenshot(main.rect);
  input.ClickAt(main.rect.x + ball.pixel_x, main.rect.y + ball.pixel_y);
  EXPECT_TRUE(Poll(
      [&] {
        return PatchDifference(before, Screenshot(main.rect), ball.pixel_x, ball.pixel_y, 14) > 4.0;
      },
      kStepLimit))
      << "the ball on " << ball.x_index << "," << ball.z_index << " does not bounce";
  const auto [cell_x, cell_y] = CellPixel(target.first, target.second, kBoardTopHeight);
  input.ClickAt(main.rect.x + cell_x, main.rect.y + cell_y);
  std::vector<BallSeen> after;
  EXPECT_TRUE(Poll(
      [&] {
        after = BallsInPicture(Screenshot(main.rect));
        const bool arrived = std::any_of(after.begin(), after.end(), [&](const BallSeen& b) {
          return b.x_index == target.first && b.z_index == target.second && b.colour == ball.colour;
        });
        return arrived && after.size() == 6;
      },
      kStepLimit))
      << "moving " << ball.colour << " to " << target.first << "," << target.second
      << "; the board showed" << Describe(first) << ", now shows" << Describe(after);

  // The band along the top moves the window with the pointer.
  constexpr int kPressX = 200, kPressY = 30;
  constexpr int kDragX = -150, kDragY = -100;
  const SwayRect start = main.rect;
  input.MoveTo(start.x + kPressX, start.y + kPressY);
  input.Left(true);
  SwayRect now = start;
  int step = 0;
  const bool moved = Poll(
      [&] {
        step = std::min(step + 1, 20);
        input.MoveTo(start.x + kPressX + kDragX * step / 20,
                     start.y + kPressY + kDragY * step / 20);
        now = Named(SwayWindows(), "Velmoran")->rect;
        return step == 20 && std::abs(now.x - (start.x + kDragX)) <= 20 &&
               std::abs(now.y - (start.y + kDragY)) <= 20;
      },
      kStepLimit);
  input.Left(false);
  EXPECT_TRUE(moved) << "dragged from " << Describe(start) << " by (" << kDragX << ", " << kDragY
                     << "), now " << Describe(now);
  main.rect = Named(SwayWindows(), "Velmoran")->rect;

  // Right held turns the camera: the board moves in the picture.
  const Image standing = Screenshot(main.rect);
  input.Key(KEY_RIGHT, true);
  double turned = 0.0;
  EXPECT_TRUE(Poll(
      [&] {
        turned = MeanDifference(standing, Screenshot(main.rect));
        return turned > 3.0;
      },
      kStepLimit))
      << "the picture changed by " << turned << " with Right held";
  input.Key(KEY_RIGHT, false);

  // Tiled all the same, the window keeps its size: sway centres it in the
  // tile, and the tile's corner shows sway's background, not the view's.
  SwayMsg("'[title=\"^Velmoran$\"] floating disable'");
  SwayRect tile;
  EXPECT_TRUE(Poll(
      [&] {
        const std::vector<SwayWindow> windows = SwayWindows();
        const SwayWindow* tiled = Named(windows, "Velmoran");
        if (tiled == nullptr || tiled->floating) return false;
        tile = tiled->rect;
        const SwayRect centre{tile.x + (tile.width - kMainFormWidth) / 2,
                              tile.y + (tile.height - kMainFormHeight) / 2, kMainFormWidth,
                              kMainFormHeight};
        const SwayRect corner{tile.x + 4, tile.y + 4, 8, 8};
        return ShowsTheScene(Screenshot(centre)) && !ShowsTheScene(Screenshot(corner));
      },
      kStepLimit))
      << "tiled at " << Describe(tile) << ", the view is not its own size in the middle";
  SwayMsg("'[title=\"^Velmoran$\"] floating enable'");

  input.Key(KEY_ESC, true);
  input.Key(KEY_ESC, false);
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
  EXPECT_EQ(game.Errors(), "");
}

// How many buffers the game has attached to its surfaces, read from the
// protocol log that libwayland writes with WAYLAND_DEBUG=client.
int BuffersAttached(const GameProcess& game) {
  const std::string log = game.Errors();
  int count = 0;
  for (size_t at = log.find(".attach(wl_buffer@"); at != std::string::npos;
       at = log.find(".attach(wl_buffer@", at + 1)) {
    ++count;
  }
  return count;
}

// Follows a protocol log, line by line, to the surface of the window
// titled `title`: the xdg surface and toplevel made for a surface, then the
// toplevel's title.
class TitledSurface {
 public:
  explicit TitledSurface(std::string title) : title_(std::move(title)) {}

  // Reads `line`; true when it sets the title, and then Surface() is the
  // surface's id.
  bool Read(const std::string& line) {
    static const std::regex xdg_surface(
        R"re(get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re");
    static const std::regex toplevel(
        R"re(xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re");
    static const std::regex titled(R"re(xdg_toplevel@(\d+)\.set_title\("([^"]*)"\))re");
    std::smatch m;
    if (std::regex_search(line, m, xdg_surface)) {
      surface_of_xdg_[m[1]] = m[2];
    } else if (std::regex_search(line, m, toplevel)) {
      xdg_of_toplevel_[m[2]] = m[1];
    } else if (std::regex_search(line, m, titled) && m[2] == title_) {
      surface_ = surface_of_xdg_[xdg_of_toplevel_[m[1]]];
      return true;
    }
    return false;
  }
  const std::string& Surface() const { return surface_; }

 private:
  std::string title_;
  std::map<std::string, std::string> surface_of_xdg_, xdg_of_toplevel_;
  std::string surface_;
};

// A commit of a buffer to a surface: the buffer's size and the damage the
// game gave it (in buffer pixels, or whole-surface damage in the surface's).
struct Commit {
  int width = 0, height = 0;
  std::vector<SwayRect> damage;
  // The damage's area within the buffer, overlaps counted twice.
  long DamagedArea() const {
    long area = 0;
    for (const SwayRect& r : damage) {
      const long w = std::min<long>(r.x + static_cast<long>(r.width), width) - std::max(r.x, 0);
      const long h = std::min<long>(r.y + static_cast<long>(r.height), height) - std::max(r.y, 0);
      if (w > 0 && h > 0) area += w * h;
    }
    return area;
  }
};

// The commits of buffers to the surface of the game's window titled
// `title`, read from its protocol log: each attach, the damage that follows
// it and the commit. SDL adds damage of the whole surface of its own when
// its frame callback comes, between the game's commits; that is SDL's,
// not what the game drew, and is left out.
std::vector<Commit> CommitsOf(const std::string& log, const std::string& title) {
  const std::regex created(
      R"re(create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+), \d+, \d+\))re");
  const std::regex attach(R"re(wl_surface@(\d+)\.attach\(wl_buffer@(\d+), )re");
  const std::regex damage(
      R"re(wl_surface@(\d+)\.damage(?:_buffer)?\((-?\d+), (-?\d+), (\d+), (\d+)\))re");
  const std::regex commit(R"re(wl_surface@(\d+)\.commit\(\))re");
  TitledSurface titled(title);
  std::map<std::string, std::pair<int, int>> buffer_size;
  std::string surface;  // the window's, once its title is set
  std::vector<Commit> commits;
  bool open = false;
  std::istringstream lines(log);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, created)) {
      buffer_size[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
    } else if (surface.empty()) {
      if (titled.Read(line)) surface = titled.Surface();
    } else if (std::regex_search(line, m, attach) && m[1] == surface) {
      const std::pair<int, int> size = buffer_size[m[2]];
      commits.push_back({size.first, size.second, {}});
      open = true;
    } else if (open && std::regex_search(line, m, damage) && m[1] == surface) {
      commits.back().damage.push_back(
          {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
    } else if (std::regex_search(line, m, commit) && m[1] == surface) {
      open = false;
    }
  }
  return commits;
}

// What the last `count` of `commits` were, for a message.
std::string Describe(const std::vector<Commit>& commits, size_t count) {
  std::string text;
  for (size_t i = commits.size() - std::min(count, commits.size()); i < commits.size(); ++i) {
    text += "\n  " + std::to_string(commits[i].width) + " x " + std::to_string(commits[i].height) +
            ", damage";
    for (const SwayRect& r : commits[i].damage) text += " " + Describe(r);
  }
  return text;
}

// Whether the last `count` of `commits` are frames of the idle game: a
// buffer of `width` x `height`, damaged only where the symbols turn, a
// small part of it.
bool IdleCommits(const std::vector<Commit>& commits, size_t count, int width, int height) {
  if (commits.size() < count) return false;
  return std::all_of(commits.end() - static_cast<std::ptrdiff_t>(count), commits.end(),
                     [&](const Commit& c) {
                       return c.width == width && c.height == height && !c.damage.empty() &&
                              c.DamagedArea() * 20 < static_cast<long>(width) * height;
                     });
}

// In sway's scratchpad the window is not shown: the game commits no new
// frames, while the same span visible brings dozens; shown again, it draws.
// While it idles visible, each frame brings the compositor only what
// changed.
// Each of the keyboard cursor's keys (keyboard_play.h) pressed and released
// through the virtual keyboard, far enough apart for a slow machine's ticks.
void PressKeys(VirtualInput& input, const std::string& keys) {
  const std::map<char, std::uint32_t> codes = {
      {'w', KEY_W}, {'a', KEY_A}, {'s', KEY_S}, {'d', KEY_D}, {' ', KEY_SPACE}};
  for (const char key : keys) {
    input.Key(codes.at(key), true);
    input.Key(codes.at(key), false);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
}

// Without a pointer: the keyboard cursor moves a ball to a free neighbour,
// then closes the game on the close symbol.
TEST(Wayland, TheKeyboardCursorMovesABallAndClosesTheGame) {
  const SwayRect screen = OutputRect();
  VirtualInput input(screen.width, screen.height);
  GameProcess game(Game());
  const SwayWindow main = WaitForTheBoard();
  const std::vector<BallSeen> first = BallsInPicture(Screenshot(main.rect));
  ASSERT_EQ(first.size(), 3u) << Describe(first);
  const BallSeen& ball = first.front();
  const auto [to_x, to_z] = FreeNeighbourOf(first, ball);
  ASSERT_NE(to_x, 0) << "no free neighbour of " << ball.x_index << "," << ball.z_index;

  PressKeys(input, KeysOfMove(ball.x_index, ball.z_index, to_x, to_z));
  std::vector<BallSeen> after;
  EXPECT_TRUE(Poll(
      [&] {
        after = BallsInPicture(Screenshot(main.rect));
        const BallSeen* moved = BallOn(after, to_x, to_z);
        return after.size() == 6 && moved != nullptr && moved->colour == ball.colour;
      },
      kStepLimit))
      << "moving " << ball.colour << " to " << to_x << "," << to_z << "; the board showed"
      << Describe(first) << ", now shows" << Describe(after);

  PressKeys(input, KeysToClose(to_z));
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
  EXPECT_EQ(game.Errors(), "");
}

TEST(Wayland, AWindowInTheScratchpadDrawsNothing) {
  GameProcess game(Game(), {{"WAYLAND_DEBUG", "client"}});
  WaitForTheBoard();

  // The span that 30 visible frames take is the measure of the hidden one.
  constexpr int kVisibleFrames = 30;
  const int visible_start = BuffersAttached(game);
  const SteadyTime span_start = std::chrono::steady_clock::now();
  ASSERT_TRUE(
      Poll([&] { return BuffersAttached(game) >= visible_start + kVisibleFrames; }, kStepLimit))
      << "the visible game drew " << BuffersAttached(game) - visible_start << " frames";
  const auto span = std::max<std::chrono::steady_clock::duration>(
      2 * (std::chrono::steady_clock::now() - span_start), std::chrono::seconds(1));
  const std::vector<Commit> idle = CommitsOf(game.Errors(), "Velmoran");
  EXPECT_TRUE(IdleCommits(idle, kVisibleFrames / 2, kMainFormWidth, kMainFormHeight))
      << "the last idle commits:" << Describe(idle, kVisibleFrames / 2);

  SwayMsg("'[title=\"^Velmoran$\"] move scratchpad'");
  ASSERT_EQ(Named(SwayWindows(), "Velmoran")->workspace, "__i3_scratch");
  const int hidden_start = BuffersAttached(game);
  std::this_thread::sleep_for(span);
  const int hidden_frames = BuffersAttached(game) - hidden_start;
  // The few frames while the last callback may still be on its way.
  EXPECT_LE(hidden_frames, 8) << "frames while hidden, over the span of " << 2 * kVisibleFrames
                              << " visible ones";
  EXPECT_TRUE(game.Running());

  SwayMsg("'[title=\"^Velmoran$\"] scratchpad show'");
  const int shown_start = BuffersAttached(game);
  EXPECT_TRUE(Poll([&] { return BuffersAttached(game) >= shown_start + 5; }, kStepLimit))
      << "shown again, the game drew " << BuffersAttached(game) - shown_start << " frames";
  WaitForTheBoard();

  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
}

// `shot` at half its size, each pixel the mean of a 2 x 2 block.
Image HalfSize(const Image& shot) {
  Image half{shot.width / 2, shot.height / 2, 3, {}};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            sum +=
                shot.pixels[((static_cast<std::size_t>(2 * y + dy) * shot.width) + 2 * x + dx) * 3 +
                            c];
          }
        }
        half.pixels.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
    }
  }
  return half;
}

// The buffer scales that the game gave the surface of its window titled
// `title`, in the order it set them, read from its protocol log.
std::vector<int> BufferScalesOf(const std::string& log, const std::string& title) {
  const std::regex scale(R"re(wl_surface@(\d+)\.set_buffer_scale\((\d+)\))re");
  TitledSurface titled(title);
  std::map<std::string, std::vector<int>> scales;
  std::istringstream lines(log);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, scale)) {
      scales[m[1]].push_back(std::stoi(m[2]));
    } else if (line.find(".destroy()") != std::string::npos &&
               std::regex_search(line, m, std::regex(R"re(wl_surface@(\d+)\.destroy)re"))) {
      scales.erase(m[1]);
    } else if (titled.Read(line)) {
      return scales[titled.Surface()];
    }
  }
  return {};
}

// At output scale 2, the picture of the window titled `name`, halved, once
// sway shows it at twice `width` x `height` pixels; else empty. `rect` is
// where the window was found.
Image HalvedPictureOf(const std::string& name, int width, int height, SwayRect& rect) {
  const std::vector<SwayWindow> windows = SwayWindows();
  const SwayWindow* found = Named(windows, name);
  if (found == nullptr) return {};
  rect = found->rect;
  const Image shot = Screenshot(rect);
  if (shot.width != 2 * width || shot.height != 2 * height) return {};
  return HalfSize(shot);
}

// The session's output at scale 2 while it lives, with room for the main
// window in logical pixels; at scale 1 again after.
struct OutputScaleTwo {
  OutputScaleTwo() { SwayMsg("output '*' resolution 2560x1440 scale 2"); }
  ~OutputScaleTwo() { SwayMsg("output '*' resolution 1280x720 scale 1"); }
};

// On an output of scale 2 the splash has buffers of scale 2, and its
// picture fills the window: halved, the screenshot is the picture. So does
// the main window: halved, its picture shows the board with its first
// balls, and its idle frames are buffers of twice its size that bring only
// what changed.
TEST(Wayland, TheSplashAndTheMainWindowTakeTheOutputScale) {
  const OutputScaleTwo scale_two;
  GameProcess game(Game(), {{"WAYLAND_DEBUG", "client"}});
  const Image expected = ExpectedSplash();
  double difference = 255.0;
  SwayRect splash;
  EXPECT_TRUE(Poll(
      [&] {
        const Image half = HalvedPictureOf("TitleForm", kTitleFormWidth, kTitleFormHeight, splash);
        if (half.Empty()) return false;
        difference = MeanDifference(half, expected);
        return difference < 4.0;
      },
      kStartLimit))
      << "splash " << Describe(splash) << ", mean difference from the picture " << difference;
  EXPECT_TRUE(
      Poll([&] { return game.Errors().find("set_title(\"Velmoran\")") != std::string::npos; },
           kStartLimit));
  EXPECT_EQ(BufferScalesOf(game.Errors(), "TitleForm"), std::vector<int>{2});

  std::vector<BallSeen> balls;
  SwayRect main;
  EXPECT_TRUE(Poll(
      [&] {
        const Image half = HalvedPictureOf("Velmoran", kMainFormWidth, kMainFormHeight, main);
        if (half.Empty()) return false;
        balls = BallsInPicture(half);
        return balls.size() == 3;
      },
      kStartLimit))
      << "main window " << Describe(main) << ", the halved picture shows" << Describe(balls);
  EXPECT_EQ(BufferScalesOf(game.Errors(), "Velmoran"), std::vector<int>{2});
  constexpr size_t kIdleFrames = 10;
  std::vector<Commit> idle;
  EXPECT_TRUE(Poll(
      [&] {
        idle = CommitsOf(game.Errors(), "Velmoran");
        return IdleCommits(idle, kIdleFrames, 2 * kMainFormWidth, 2 * kMainFormHeight);
      },
      kStepLimit))
      << "the last commits:" << Describe(idle, kIdleFrames);
  game.Signal(SIGTERM);
  EXPECT_TRUE(ExitedWith(game.WaitForExit(kExitLimit), 0));
}

}  // namespace
}  // namespace velmoran
