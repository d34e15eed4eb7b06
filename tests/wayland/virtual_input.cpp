// SPDX-License-Identifier: MIT
#include "virtual_input.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace velmoran {
namespace {

constexpr std::uint32_t kPressed = 1, kReleased = 0;
// wl_keyboard's keymap format: XKB's text form.
constexpr std::uint32_t kXkbV1 = 1;

// The text of XKB's default keymap ("us" on evdev).
std::string DefaultKeymap() {
  // The deleters release the context and the keymap on the throwing paths too.
  std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
      xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
  if (context == nullptr) throw std::runtime_error("no XKB context");
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
      xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
      &xkb_keymap_unref);
  if (keymap == nullptr) throw std::runtime_error("no XKB keymap");
  // The library allocates this text with malloc and leaves it to the caller, hence the copy and
  // the free.
  char* text = xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
  std::string result(text);
  std::free(text);
  return result;
}

// The zero point of Now(), set once for the process, so event times start small and never run
// backwards between calls.
const auto kStart = std::chrono::steady_clock::now();

}  // namespace

// The steps depend on each other: the round trip fills in the globals, the devices are made from
// those, and the keymap must be sent before the first key, which the protocol refuses without one.
VirtualInput::VirtualInput(int width, int height) : width_(width), height_(height) {
  display_ = wl_display_connect(nullptr);
  if (display_ == nullptr) throw std::runtime_error("no Wayland display to connect to");
  registry_ = wl_display_get_registry(display_);
  // libwayland keeps the pointer to the listener instead of copying it, so it has to outlive this
  // constructor; static storage sees to that.
  static const wl_registry_listener listener{&VirtualInput::OnGlobal,
                                             &VirtualInput::OnGlobalRemove};
  wl_registry_add_listener(registry_, &listener, this);
  // OnGlobal runs inside this call, once for each global announced. Before it, the seat and both
  // managers are still null.
  wl_display_roundtrip(display_);
  if (seat_ == nullptr || pointer_manager_ == nullptr || keyboard_manager_ == nullptr) {
    throw std::runtime_error("the compositor offers no seat, virtual pointer or virtual keyboard");
  }
  pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointer_manager_, seat_);
  keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboard_manager_, seat_);
  SendKeymap();
  Sync();
}

// Objects go before the managers that made them, and the connection goes last. The round trip
// pushes the destroy requests out before the disconnect; it is called directly because Sync()
// throws, which must not happen in a destructor.
VirtualInput::~VirtualInput() {
  if (keyboard_ != nullptr) zwp_virtual_keyboard_v1_destroy(keyboard_);
  if (pointer_ != nullptr) zwlr_virtual_pointer_v1_destroy(pointer_);
  if (keyboard_manager_ != nullptr) zwp_virtual_keyboard_manager_v1_destroy(keyboard_manager_);
  if (pointer_manager_ != nullptr) zwlr_virtual_pointer_manager_v1_destroy(pointer_manager_);
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  wl_registry_destroy(registry_);
  wl_display_roundtrip(display_);
  wl_display_disconnect(display_);
}

void VirtualInput::OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                            const char* interface, std::uint32_t /*version*/) {
  auto* self = static_cast<VirtualInput*>(data);
  const auto bind = [&](const wl_interface* wanted) {
    // Version 1 is the lowest an interface can have, so binding it works whatever version the
    // compositor announces.
    return wl_registry_bind(registry, name, wanted, 1);
  };
  // With several seats the first one announced is kept, and both devices are made on it.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && self->seat_ == nullptr) {
    self->seat_ = static_cast<wl_seat*>(bind(&wl_seat_interface));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    self->pointer_manager_ = static_cast<zwlr_virtual_pointer_manager_v1*>(
        bind(&zwlr_virtual_pointer_manager_v1_interface));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    self->keyboard_manager_ = static_cast<zwp_virtual_keyboard_manager_v1*>(
        bind(&zwp_virtual_keyboard_manager_v1_interface));
  }
}

void VirtualInput::SendKeymap() {
  const std::string keymap = DefaultKeymap();
  // The compositor maps the keymap from a file; the terminating zero counts.
  const int fd = memfd_create("velmoran-test-keymap", MFD_CLOEXEC);
  if (fd < 0) throw std::runtime_error("no file for the keymap");
  const size_t size = keymap.size() + 1;
  // A short write counts as a failure too, since the compositor would be told a size that the file
  // does not have.
  if (write(fd, keymap.c_str(), size) != static_cast<ssize_t>(size)) {
    close(fd);
    throw std::runtime_error("the keymap cannot be written");
  }
  zwp_virtual_keyboard_v1_keymap(keyboard_, kXkbV1, fd, static_cast<std::uint32_t>(size));
  // Once the round trip is over the compositor has received its own descriptor for the file, so
  // this one can be closed.
  Sync();
  close(fd);
}

// The cast keeps the low 32 bits, the width of the protocol's time, which wraps after about 49
// days.
std::uint32_t VirtualInput::Now() const {
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - kStart)
                                        .count());
}

void VirtualInput::Sync() {
  // The compositor answers requests in order, so its reply to the round trip means that those sent
  // earlier were handled. A protocol error made by an earlier request also shows up here, as a
  // negative result.
  if (wl_display_roundtrip(display_) < 0) throw std::runtime_error("the compositor hung up");
}

void VirtualInput::MoveTo(int x, int y) {
  // The position is sent as a share of the extents: x = 640 with a width of 1280 is halfway
  // across. Coordinates must not be negative, since the unsigned cast would turn them into huge
  // ones.
  zwlr_virtual_pointer_v1_motion_absolute(
      pointer_, Now(), static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
      static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
  // Pointer events are grouped, and the frame closes the group so that the motion takes effect as
  // one.
  zwlr_virtual_pointer_v1_frame(pointer_);
  Sync();
}

// A button event carries no position, so it lands where the last MoveTo put the pointer. The
// button stays down until a call with false, which lets a caller drag by moving in between.
void VirtualInput::Left(bool pressed) {
  zwlr_virtual_pointer_v1_button(pointer_, Now(), BTN_LEFT, pressed ? kPressed : kReleased);
  zwlr_virtual_pointer_v1_frame(pointer_);
  Sync();
}

// Each of the three calls waits for the compositor, so the pointer has arrived before the press,
// and the press is handled before the release.
void VirtualInput::ClickAt(int x, int y) {
  MoveTo(x, y);
  Left(true);
  Left(false);
}

void VirtualInput::Key(std::uint32_t key, bool pressed) {
  // The code goes out as evdev numbers it, without the offset of 8 that XKB keycodes have. Unlike
  // the pointer, the keyboard has no frame to close.
  zwp_virtual_keyboard_v1_key(keyboard_, Now(), key, pressed ? kPressed : kReleased);
  Sync();
}

}  // namespace velmoran
