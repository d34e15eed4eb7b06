// SPDX-License-Identifier: MIT
// The SDL event source over SDL's own queue (events subsystem only, no
// display), fed through the application's pump; the key translation and the
// refresh period fallback.
#include "platform/runtime/sdl_event_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/application.h"
#include "platform/runtime/key_state.h"

namespace velmoran {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// SetUp and TearDown run around each test, so each one gets its own source and an empty routed
// list. A test pushes codes, polls, calls the messages and reads in routed what came through.
class SdlEventSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Whatever is already queued is dropped, so a test polls only what comes after this point.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL hands out a fresh event type here, or the highest Uint32 when none are left.
    user_event_ = SDL_RegisterEvents(1);
    ASSERT_NE(user_event_, static_cast<Uint32>(-1));
    // Other SDL events may share the queue; the type check keeps them out of routed.
    source.SetRouter([this](const SDL_Event& event) {
      if (event.type == user_event_) routed.push_back(event.user.code);
    });
  }
  // SDL counts the starts of a subsystem, so each SetUp needs this one matching quit.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Push(int code) {
    SDL_Event event{};
    event.type = user_event_;
    event.user.code = code;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  SdlEventSource source;
  std::vector<int> routed;

 private:
  Uint32 user_event_ = 0;
};

TEST_F(SdlEventSourceTest, PollWrapsEventsThatReachTheRouterOnlyWhenDispatched) {
  Push(1);
  Push(2);
  std::vector<Message> messages;
  source.Poll(messages);
  EXPECT_THAT(routed, IsEmpty()) << "polling dispatches nothing";

  for (const Message& message : messages) message();
  EXPECT_THAT(routed, ElementsAre(1, 2));

  // Emptied first, so that what runs below can only come from the second poll.
  messages.clear();
  source.Poll(messages);
  for (const Message& message : messages) message();
  EXPECT_THAT(routed, ElementsAre(1, 2)) << "each event is delivered once";
}

TEST_F(SdlEventSourceTest, WaitLeavesThePendingEventForThePoll) {
  Push(7);
  // A negative timeout sets no limit: a Wait that missed the pending event would hang here.
  source.Wait(-1.0);  // returns because an event is pending
  source.Wait(0.0);
  std::vector<Message> messages;
  source.Poll(messages);
  for (const Message& message : messages) message();
  EXPECT_THAT(routed, ElementsAre(7));
}

TEST_F(SdlEventSourceTest, ApplicationPumpRoutesEventsAndReportsARouterThatThrows) {
  ManualClock clock;
  std::vector<std::string> reports;
  Application app(source, clock, [&](const std::string& m) { reports.push_back(m); });
  // Takes the place of the fixture's router. Code 2 throws before it is recorded, so routed gets 1
  // and 3, and the exception's text goes to reports.
  source.SetRouter([this](const SDL_Event& event) {
    if (event.user.code == 2) throw std::runtime_error("bad event");
    routed.push_back(event.user.code);
  });
  Push(1);
  Push(2);
  Push(3);
  app.ProcessMessages();
  EXPECT_THAT(routed, ElementsAre(1, 3));
  EXPECT_THAT(reports, ElementsAre("bad event"));
}

TEST(VirtualKeyOfTest, GivesEveryKeyTheSystemsCode) {
  struct Row {
    SDL_Keycode key;
    int expected;
  };
  // Letters map to their capitals, and numbered keys count up from the first, so F12 is kVkF1 +
  // 11. Both Enter keys share one code, and keys without a code give kVkNone.
  const Row rows[] = {
      {SDLK_ESCAPE, kVkEscape},
      {SDLK_LEFT, kVkLeft},
      {SDLK_RIGHT, kVkRight},
      {SDLK_UP, kVkUp},
      {SDLK_DOWN, kVkDown},
      {SDLK_a, 'A'},
      {SDLK_w, 'W'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_SPACE, kVkSpace},
      {SDLK_RETURN, kVkReturn},
      {SDLK_KP_ENTER, kVkReturn},
      {SDLK_F1, kVkF1},
      {SDLK_F12, kVkF1 + 11},
      {SDLK_KP_0, kVkNumpad0},
      {SDLK_KP_1, kVkNumpad0 + 1},
      {SDLK_KP_9, kVkNumpad0 + 9},
      {SDLK_LSHIFT, kVkShift},
      {SDLK_RCTRL, kVkControl},
      {SDLK_HOME, kVkHome},
      {SDLK_PAGEDOWN, kVkNext},
      {SDLK_COMMA, kVkNone},
      {SDLK_AUDIOPLAY, kVkNone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(SDL_GetKeyName(row.key));
    EXPECT_EQ(VirtualKeyOf(row.key), row.expected);
  }
  // A key with a code reaches its own KeyState entry and no other.
  KeyState keys;
  // Without the focus KeyState ignores presses, and the check for 'A' would fail.
  keys.SetFocus(true);
  keys.KeyDown(VirtualKeyOf(SDLK_a));
  EXPECT_TRUE(keys.IsKeyDown('A'));
  // 'B' is the code next to 'A', so an entry off by one would show.
  for (const int vk : {kVkEscape, kVkLeft, kVkRight, int{'B'}}) EXPECT_FALSE(keys.IsKeyDown(vk));
}

TEST(RefreshPeriodOfTest, UnknownWindowGivesSixtyPerSecond) {
  // A null window has no display to ask, so the period falls back to about 0.0167 seconds.
  EXPECT_DOUBLE_EQ(RefreshPeriodOf(nullptr), 1.0 / 60.0);
}

}  // namespace
}  // namespace velmoran
