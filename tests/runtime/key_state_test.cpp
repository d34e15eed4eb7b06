// SPDX-License-Identifier: MIT
// The key test of the tick: held keys, presses between queries, and focus.
#include "platform/runtime/key_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmoran {
namespace {

// Replays scripted timelines of focus changes, key presses, key releases and queries on a KeyState
// and compares each query's answer with the expected one. The small builder functions turn one
// step into a KeyAction, so that a table row reads from left to right in time. Order matters,
// because a query can use up a remembered press and so change the answer of the next query for the
// same key.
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
  // In the second row the key is already up at the first query, which still answers true; that
  // query uses up the press, so the next one answers false.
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
    // Each row needs its own KeyState: the rows that begin without Focus() rely on a new object
    // having no focus, and remembered presses must not carry over.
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
          // The action index in the message tells repeated queries of the same key apart.
          EXPECT_EQ(keys.IsKeyDown(action.vk), action.expected)
              << "action " << i << ", key " << action.vk;
          break;
      }
    }
  }
}

// The presses kept for whoever moves one step per press: each fresh press
// once and in order, repeats of a held key not, taken by the query.
TEST(KeyStateTest, KeepsThePressesInOrderUntilTheyAreTaken) {
  using ::testing::ElementsAre;
  KeyState keys;
  keys.KeyDown('D');
  EXPECT_THAT(keys.TakePresses(), ElementsAre());  // without focus nothing counts
  keys.SetFocus(true);
  keys.KeyDown('D');
  keys.KeyUp('D');
  keys.KeyDown('A');
  keys.KeyDown('A');  // the system's repeat while A is held
  keys.KeyDown('D');
  EXPECT_THAT(keys.TakePresses(), ElementsAre('D', 'A', 'D'));
  EXPECT_THAT(keys.TakePresses(), ElementsAre());
  EXPECT_TRUE(keys.IsKeyDown('A'));  // the key test is not touched
  keys.KeyUp('A');
  keys.KeyDown('A');
  keys.SetFocus(false);
  keys.SetFocus(true);
  EXPECT_THAT(keys.TakePresses(), ElementsAre());  // forgotten with the focus
  for (size_t i = 0; i < KeyState::kPressesKept + 3; ++i) {
    keys.KeyDown(static_cast<int>(i % 2 == 0 ? 'W' : 'S'));
    keys.KeyUp(static_cast<int>(i % 2 == 0 ? 'W' : 'S'));
  }
  const std::vector<int> kept = keys.TakePresses();
  ASSERT_EQ(kept.size(), KeyState::kPressesKept);
  EXPECT_EQ(kept.back(), 'W');  // the newest are kept
}

}  // namespace
}  // namespace velmoran
