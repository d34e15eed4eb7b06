// SPDX-License-Identifier: MIT
// The key test of the tick: held keys, presses between queries, and focus.
#include "platform/runtime/key_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmoran {
namespace {

struct KeyAction {
  enum Kind { kFocus, kBlur, kDown, kUp, kQuery } kind;
  int vk = 0;
  bool expected = false;  // for kQuery
};

KeyAction Focus() {
  return {KeyAction::kFocus};
}
KeyAction Blur() {
  return {KeyAction::kBlur};
}
KeyAction Down(int vk) {
  return {KeyAction::kDown, vk};
}
KeyAction Up(int vk) {
  return {KeyAction::kUp, vk};
}
KeyAction Query(int vk, bool expected) {
  return {KeyAction::kQuery, vk, expected};
}

TEST(KeyStateTest, AnswersLikeTheTickExpects) {
  struct Row {
    const char* name;
    std::vector<KeyAction> actions;
  };
  const std::vector<Row> rows = {
      {"held key counts at every query",
       {Focus(), Down(kVkLeft), Query(kVkLeft, true), Query(kVkLeft, true), Query(kVkLeft, true)}},
      {"press and release between queries counts once",
       {Focus(), Down(kVkEscape), Up(kVkEscape), Query(kVkEscape, true), Query(kVkEscape, false)}},
      {"released after a query: no longer counts",
       {Focus(), Down(kVkRight), Query(kVkRight, true), Up(kVkRight), Query(kVkRight, false)}},
      {"keys are separate",
       {Focus(), Down(kVkLeft), Up(kVkLeft), Query(kVkRight, false), Query(kVkLeft, true)}},
      {"never focused: nothing counts", {Down(kVkRight), Query(kVkRight, false)}},
      {"press without focus is not remembered", {Down(kVkRight), Focus(), Query(kVkRight, false)}},
      {"held key stops counting when the focus goes",
       {Focus(), Down(kVkLeft), Blur(), Query(kVkLeft, false)}},
      {"focus lost forgets held and pressed keys",
       {Focus(), Down(kVkLeft), Down(kVkEscape), Up(kVkEscape), Blur(), Focus(),
        Query(kVkLeft, false), Query(kVkEscape, false)}},
      {"codes outside 0..255 are ignored",
       {Focus(), Down(-1), Down(256), Query(-1, false), Query(256, false)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    KeyState keys;
    for (size_t i = 0; i < row.actions.size(); ++i) {
      const KeyAction& action = row.actions[i];
      switch (action.kind) {
        case KeyAction::kFocus:
          keys.SetFocus(true);
          break;
        case KeyAction::kBlur:
          keys.SetFocus(false);
          break;
        case KeyAction::kDown:
          keys.KeyDown(action.vk);
          break;
        case KeyAction::kUp:
          keys.KeyUp(action.vk);
          break;
        case KeyAction::kQuery:
          EXPECT_EQ(keys.IsKeyDown(action.vk), action.expected)
              << "action " << i << ", key " << action.vk;
          break;
      }
    }
  }
}

// The presses counted for whoever moves one step per press: each fresh
// press once, repeats of a held key not, and the count taken by the query.
TEST(KeyStateTest, CountsPressesUntilTheyAreTaken) {
  KeyState keys;
  keys.KeyDown('D');
  EXPECT_EQ(keys.TakePresses('D'), 0);  // without focus nothing counts
  keys.SetFocus(true);
  for (int i = 0; i < 3; ++i) {
    keys.KeyDown('D');
    keys.KeyUp('D');
  }
  keys.KeyDown('W');
  keys.KeyDown('W');  // the system's repeat while W is held
  EXPECT_EQ(keys.TakePresses('D'), 3);
  EXPECT_EQ(keys.TakePresses('D'), 0);
  EXPECT_TRUE(keys.IsKeyDown('W'));  // the key test is not touched
  EXPECT_EQ(keys.TakePresses('W'), 1);
  keys.KeyUp('W');
  keys.KeyDown('W');
  keys.SetFocus(false);
  keys.SetFocus(true);
  EXPECT_EQ(keys.TakePresses('W'), 0);  // forgotten with the focus
  EXPECT_EQ(keys.TakePresses(300), 0);
}

}  // namespace
}  // namespace velmoran
