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
  if (!held_[vk]) {
    // A 65th untaken press drops the oldest, so the list stays bounded.
    if (presses_.size() == kPressesKept) presses_.erase(presses_.begin());
    presses_.push_back(vk);
  }
  held_[vk] = true;
  // Set on repeats too, so a repeat after a query marks the held key again.
  pressed_since_query_[vk] = true;
}

void KeyState::KeyUp(int vk) {
  // The pressed mark stays set, so a tap released before the next query still reads as down once.
  if (InRange(vk)) held_[vk] = false;
}

void KeyState::SetFocus(bool focused) {
  focused_ = focused;
  if (!focused) {
    held_.fill(false);
    pressed_since_query_.fill(false);
    presses_.clear();
  }
}

bool KeyState::IsKeyDown(int vk) {
  if (!InRange(vk) || !focused_) return false;
  const bool down = held_[vk] || pressed_since_query_[vk];
  pressed_since_query_[vk] = false;
  return down;
}

std::vector<int> KeyState::TakePresses() {
  std::vector<int> presses;
  // Swapping with an empty vector also clears the member for the next call.
  presses.swap(presses_);
  return presses;
}

}  // namespace velmoran
