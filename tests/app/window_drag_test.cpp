// SPDX-License-Identifier: MIT
// Who moves a borderless window on each video driver, and the drag gesture
// that the program follows where it moves the window itself: a click moves
// nothing, a drag past the threshold moves the window by the pointer's travel,
// and a release, seen as an event or only in the button state, ends it.
#include "platform/window/window_drag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/drag_gesture.h"
#include "platform/window/release_places.h"

namespace velmoran {
namespace {

TEST(WindowMove, TheSystemMovesOnWaylandAndWindowsTheProgramOnX11) {
  const struct {
    const char* driver;
    WindowMove move;
  } cases[] = {
      {"x11", WindowMove::kProgramAfterThreshold},
      {"wayland", WindowMove::kSystemAtPress},
      {"windows", WindowMove::kSystemAtPress},
      // Drivers without a window system refuse the hit test themselves.
      {"offscreen", WindowMove::kSystemAtPress},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowMoveFor(c.driver), c.move) << c.driver;
  }
}

// One step of a gesture: a press, a motion with the button as the window
// system reports it, or a release event.
struct Step {
  enum Kind { kPress, kMotion, kRelease, kLost } kind;
  ScreenPoint pointer;
  bool held;
};

constexpr ScreenPoint kWindow{300, 200};
constexpr ScreenPoint kPress{500, 230};

Step Press() {
  return {Step::kPress, kPress, true};
}
Step Held(int dx, int dy) {
  return {Step::kMotion, {kPress.x + dx, kPress.y + dy}, true};
}
Step Up(int dx, int dy) {
  return {Step::kMotion, {kPress.x + dx, kPress.y + dy}, false};
}
Step Release(int dx = 0, int dy = 0) {
  return {Step::kRelease, {kPress.x + dx, kPress.y + dy}, false};
}
// The release went unseen: the window was minimized, say.
Step Lost() {
  return {Step::kLost, kPress, false};
}

// Where the window is after the steps, starting at kWindow.
ScreenPoint WindowAfter(const std::vector<Step>& steps) {
  DragGesture gesture;
  ScreenPoint window = kWindow;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kPress:
        gesture.Press(step.pointer, window);
        break;
      case Step::kMotion:
        if (const std::optional<ScreenPoint> place = gesture.Motion(step.pointer, step.held)) {
          window = *place;
        }
        break;
      case Step::kRelease:
        if (const std::optional<ScreenPoint> place = gesture.Release(step.pointer)) {
          window = *place;
        }
        break;
      case Step::kLost:
        gesture.Forget();
        break;
    }
  }
  return window;
}

TEST(DragGesture, OnlyADragPastTheThresholdMovesTheWindowAndAReleaseEndsIt) {
  const int t = kDragThreshold;
  const struct {
    const char* name;
    std::vector<Step> steps;
    ScreenPoint window;
  } cases[] = {
      {"a click", {Press(), Release()}, kWindow},
      {"motion without a press", {Held(60, 40)}, kWindow},
      {"a press that creeps within the threshold",
       {Press(), Held(t - 1, 1 - t), Release()},
       kWindow},
      {"a drag across the threshold",
       {Press(), Held(t, 0), Held(-150, -100), Release(-150, -100)},
       {kWindow.x - 150, kWindow.y - 100}},
      {"a drag back inside the threshold",
       {Press(), Held(0, -t), Held(2, 1)},
       {kWindow.x + 2, kWindow.y + 1}},
      {"motion after the release",
       {Press(), Held(40, 0), Release(40, 0), Held(90, 90)},
       {kWindow.x + 40, kWindow.y}},
      {"a click, then motion with another button", {Press(), Release(), Held(90, 90)}, kWindow},
      {"a click released beside the press", {Press(), Release(t - 1, 0)}, kWindow},
      // Pressed, moved and released before the program saw the motion.
      {"a flick", {Press(), Up(40, 0), Release(40, 0)}, {kWindow.x + 40, kWindow.y}},
      // The release has happened; its event is still to come, or lost.
      {"a release found in the button state",
       {Press(), Held(40, 0), Up(90, 90), Held(120, 0)},
       {kWindow.x + 40, kWindow.y}},
      {"a release found, then its event",
       {Press(), Held(40, 0), Up(90, 90), Release(90, 90)},
       {kWindow.x + 90, kWindow.y + 90}},
      // The release says where the pointer ended, whatever motions came
      // before it: SDL passes on no motion that leaves the pointer where it
      // was in the window, and a window that followed has moved under it.
      {"a drag released past its last motion",
       {Press(), Held(40, 0), Release(45, 0)},
       {kWindow.x + 45, kWindow.y}},
      {"two motions, the second one unseen",
       {Press(), Held(60, 30), Release(120, 60)},
       {kWindow.x + 120, kWindow.y + 60}},
      {"a drag released back at its press point",
       {Press(), Held(-50, -50), Release(0, 0)},
       kWindow},
      {"a lost release, then the button held for something else",
       {Press(), Held(40, 0), Lost(), Held(200, 100), Release(200, 100)},
       {kWindow.x + 40, kWindow.y}},
      {"a click found released, then its event", {Press(), Up(90, 0), Release(0, 0)}, kWindow},
      {"a second press starts afresh",
       {Press(), Held(40, 0), Release(40, 0), Press(), Held(0, 20), Release(0, 20)},
       {kWindow.x + 40, kWindow.y + 20}},
  };
  for (const auto& c : cases) {
    const ScreenPoint window = WindowAfter(c.steps);
    EXPECT_EQ(window.x, c.window.x) << c.name;
    EXPECT_EQ(window.y, c.window.y) << c.name;
  }
}

// The window system's releases as SDL reads them, ahead of the program, and
// the place each release SDL passes on takes once the program handles it: a
// click on the band, the window where it was, whatever came before it.
TEST(ReleasePlaces, EachReleaseSdlPassesOnTakesItsOwnPlace) {
  const ScreenPoint ball{700, 400};
  const ScreenPoint later{720, 420};
  const struct {
    const char* name;
    // Releases read before the band's release is handled, with whether SDL
    // counted the button held for each.
    std::vector<std::pair<ScreenPoint, bool>> read;
  } cases[] = {
      {"only the band's release", {{kPress, true}}},
      // SDL threw the press away (a click right after the window took the
      // focus) and passes on no release of it.
      {"a ball clicked before, its press thrown away", {{ball, false}, {kPress, true}}},
      {"the next click's release read already", {{kPress, true}, {later, true}}},
      {"both", {{ball, false}, {kPress, true}, {ball, false}, {later, true}}},
  };
  for (const auto& c : cases) {
    ReleasePlaces places;
    for (const auto& [place, held] : c.read) places.Read(place, held);
    DragGesture gesture;
    gesture.Press(kPress, kWindow);
    const std::optional<ScreenPoint> released = places.Take();
    ASSERT_TRUE(released.has_value()) << c.name;
    EXPECT_FALSE(gesture.Release(*released).has_value())
        << c.name << ": the band click moved the window";
  }
  ReleasePlaces places;
  places.Read(kPress, true);
  places.Read(ball, false);
  places.Read(later, true);
  const std::optional<ScreenPoint> first = places.Take();
  const std::optional<ScreenPoint> second = places.Take();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->x, kPress.x);
  EXPECT_EQ(second->x, later.x);
  EXPECT_FALSE(places.Take().has_value()) << "a release with no place read";
}

}  // namespace
}  // namespace velmoran
