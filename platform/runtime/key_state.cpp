// SPDX-License-Identifier: MIT
#include "platform/runtime/key_state.h"

namespace velmoran {

namespace {
bool InRange(int vk) {
  return vk >= 0 && vk < 256;
}
}  // namespace

void KeyState::KeyDown(int vk) {
  if (!InRange(vk) || !focused_) return;
  if (!held_[vk]) ++presses_[vk];
  held_[vk] = true;
  pressed_since_query_[vk] = true;
}

void KeyState::KeyUp(int vk) {
  if (InRange(vk)) held_[vk] = false;
}

void KeyState::SetFocus(bool focused) {
  focused_ = focused;
  if (!focused) {
    held_.fill(false);
    pressed_since_query_.fill(false);
    presses_.fill(0);
  }
}

bool KeyState::IsKeyDown(int vk) {
  if (!InRange(vk) || !focused_) return false;
  const bool down = held_[vk] || pressed_since_query_[vk];
  pressed_since_query_[vk] = false;
  return down;
}

int KeyState::TakePresses(int vk) {
  if (!InRange(vk) || !focused_) return 0;
  const int presses = presses_[vk];
  presses_[vk] = 0;
  return presses;
}

}  // namespace velmoran
