// SPDX-License-Identifier: MIT
// The key test of the frame tick: a key counts while it is held, or when it
// was pressed since the last query of that key (a press and release between
// two ticks counts once), and only while the game's window has the keyboard
// focus. Fed by the window's key and focus events; it answers for any of the
// system's virtual key codes (virtual_key.h).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/runtime/virtual_key.h"

namespace velmoran {

class KeyState {
 public:
  // Codes outside 0..255 are ignored.
  void KeyDown(int vk);
  void KeyUp(int vk);
  // Losing the focus forgets every key held or pressed.
  void SetFocus(bool focused);

  // True while `vk` is held, or when it was pressed since the last query of
  // `vk`; false without focus. Clears the pressed-since mark of `vk`.
  bool IsKeyDown(int vk);
  // The keys that went down since the last call, in the order they went
  // down (a key the system repeats while it is held counts once; only the
  // last kPressesKept are kept), and starts again. The key test above is
  // not touched.
  std::vector<int> TakePresses();
  static constexpr std::size_t kPressesKept = 64;

 private:
  bool focused_ = false;
  std::array<bool, 256> held_{};
  std::array<bool, 256> pressed_since_query_{};
  std::vector<int> presses_;
};

}  // namespace velmoran
