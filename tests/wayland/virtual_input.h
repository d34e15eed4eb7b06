// SPDX-License-Identifier: MIT
// A pointer and a keyboard of the test's own in the Wayland session, made
// through the virtual-pointer and virtual-keyboard protocols (a headless
// compositor has no input devices). Every call returns once the compositor
// has handled it.
#pragma once

#include <cstdint>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace velmoran {

class VirtualInput {
 public:
  // Connects to $WAYLAND_DISPLAY; the pointer moves over a screen of
  // `width` x `height` logical pixels; the keyboard has the "us" keymap.
  // Throws std::runtime_error when the compositor lacks either protocol.
  VirtualInput(int width, int height);
  ~VirtualInput();
  VirtualInput(const VirtualInput&) = delete;
  VirtualInput& operator=(const VirtualInput&) = delete;

  // Puts the pointer at (x, y) on the screen.
  void MoveTo(int x, int y);
  // Presses or releases the left button where the pointer is.
  void Left(bool pressed);
  void ClickAt(int x, int y);
  // Presses or releases the key of evdev code `key` (KEY_ESC, say).
  void Key(std::uint32_t key, bool pressed);

 private:
  static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
  static void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
  void SendKeymap();
  // Milliseconds of the events, counted by this client.
  std::uint32_t Now() const;
  void Sync();

  int width_, height_;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwlr_virtual_pointer_manager_v1* pointer_manager_ = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboard_manager_ = nullptr;
  zwlr_virtual_pointer_v1* pointer_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

}  // namespace velmoran
