// SPDX-License-Identifier: MIT
// Where the SDL events of the running game go.
#include "app/event_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmoran {
namespace {

// Hands made-up SDL events straight to RouteEvent, without a window or an event loop, and checks
// where they end up. Small builders fill in the event fields a case needs, and RecordingTargets
// supplies callbacks that write each call into a Seen as text, next to the key state the router
// feeds. One test compares the recorded calls, the other the state of a key after a sequence of
// events.
constexpr std::uint32_t kMain = 7;
// Has to differ from kMain, as the cases for another window rest on it. Both numbers also appear
// in the expected "exposed" texts.
constexpr std::uint32_t kOther = 3;

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

SDL_Event WindowEvent(std::uint32_t window, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window;
  e.window.event = what;
  return e;
}

SDL_Event MouseDown(std::uint32_t window, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = window;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL describes press and release with the same button structure, so a press with its type changed
// is a complete release.
SDL_Event MouseUp(std::uint32_t window) {
  SDL_Event e = MouseDown(window, SDL_BUTTON_LEFT, 1, 1);
  e.type = SDL_MOUSEBUTTONUP;
  return e;
}

// `type` is SDL_KEYDOWN or SDL_KEYUP. Only the key code is filled in, not the scancode, so the
// cases depend on the key code.
SDL_Event Key(Uint32 type, std::uint32_t window, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = window;
  e.key.keysym.sym = key;
  return e;
}

// What the targets saw, as text, and the keys held afterwards.
struct Seen {
  // Kept in order of arrival with repeats, so a callback run twice fails the comparison just as a
  // missing one does.
  std::vector<std::string> calls;
  KeyState keys;
};

std::string ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::kLeft:
      return "left";
    case MouseButton::kMiddle:
      return "middle";
    case MouseButton::kRight:
      return "right";
    // Reached by the side button case, which expects SDL_BUTTON_X1 to arrive as a button other
    // than the three named ones.
    default:
      return "other";
  }
}

// The callbacks hold `seen` by reference and `keys` points into it, so `seen` must outlive the
// returned targets.
EventTargets RecordingTargets(Seen& seen) {
  EventTargets t;
  t.main_window = kMain;
  t.keys = &seen.keys;
  // The shift state is left unnamed and goes unrecorded, so no case here depends on it.
  t.mouse_down = [&seen](MouseButton button, ShiftState, int x, int y) {
    seen.calls.push_back("mouse " + ButtonName(button) + " " + std::to_string(x) + "," +
                         std::to_string(y));
  };
  t.close = [&seen] { seen.calls.push_back("close"); };
  t.exposed = [&seen](std::uint32_t window) {
    seen.calls.push_back("exposed " + std::to_string(window));
  };
  return t;
}

TEST(EventRouting, EachEventReachesItsTargetOrNone) {
  const struct {
    const char* name;
    SDL_Event event;
    // An empty list means that the event must reach none of the callbacks.
    std::vector<std::string> calls;
  } cases[] = {
      {"quit (SIGINT, SIGTERM)", Quit(), {"close"}},
      {"main window closed", WindowEvent(kMain, SDL_WINDOWEVENT_CLOSE), {"close"}},
      {"other window closed", WindowEvent(kOther, SDL_WINDOWEVENT_CLOSE), {}},
      {"left button on main", MouseDown(kMain, SDL_BUTTON_LEFT, 120, 45), {"mouse left 120,45"}},
      {"right button on main", MouseDown(kMain, SDL_BUTTON_RIGHT, 0, 430), {"mouse right 0,430"}},
      {"middle button on main", MouseDown(kMain, SDL_BUTTON_MIDDLE, 5, 6), {"mouse middle 5,6"}},
      {"side button on main", MouseDown(kMain, SDL_BUTTON_X1, 7, 8), {"mouse other 7,8"}},
      {"button on other window", MouseDown(kOther, SDL_BUTTON_LEFT, 1, 2), {}},
      {"button released", MouseUp(kMain), {}},
      {"main window exposed", WindowEvent(kMain, SDL_WINDOWEVENT_EXPOSED), {"exposed 7"}},
      {"other window exposed", WindowEvent(kOther, SDL_WINDOWEVENT_EXPOSED), {"exposed 3"}},
      {"main window moved", WindowEvent(kMain, SDL_WINDOWEVENT_MOVED), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case keeps calls from one out of the next.
    Seen seen;
    RouteEvent(c.event, RecordingTargets(seen));
    EXPECT_EQ(seen.calls, c.calls);
  }
}

TEST(EventRouting, KeysAndFocusOfTheMainWindowFeedTheKeyState) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    // The events carry SDL key codes while the query uses this code, so a case also covers the
    // translation, such as SDLK_ESCAPE to kVkEscape.
    int vk;
    bool down;
  } cases[] = {
      {"escape held",
       {WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYDOWN, kMain, SDLK_ESCAPE)},
       kVkEscape,
       true},
      {"left pressed and released still counts once",
       {WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYDOWN, kMain, SDLK_LEFT),
        Key(SDL_KEYUP, kMain, SDLK_LEFT)},
       kVkLeft,
       true},
      {"right on another window",
       {WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYDOWN, kOther, SDLK_RIGHT)},
       kVkRight,
       false},
      {"escape without focus", {Key(SDL_KEYDOWN, kMain, SDLK_ESCAPE)}, kVkEscape, false},
      {"focus lost forgets the key",
       {WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYDOWN, kMain, SDLK_RIGHT),
        WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_LOST)},
       kVkRight,
       false},
      {"focus lost by another window",
       {WindowEvent(kMain, SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYDOWN, kMain, SDLK_RIGHT),
        WindowEvent(kOther, SDL_WINDOWEVENT_FOCUS_LOST)},
       kVkRight,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Seen seen;
    const EventTargets targets = RecordingTargets(seen);
    // All events of a case go to the same targets, since the outcome depends on what came before:
    // Escape counts after focus was gained, but not without it.
    for (const SDL_Event& e : c.events) RouteEvent(e, targets);
    // In the kVkLeft case the release has already been routed, yet true is expected: a press that
    // ends before the query must not be lost.
    EXPECT_EQ(seen.keys.IsKeyDown(c.vk), c.down);
    // Key presses and focus changes touch the key state alone; a mouse, close or exposed call here
    // would be a routing error.
    EXPECT_TRUE(seen.calls.empty());
  }
}

}  // namespace
}  // namespace velmoran
