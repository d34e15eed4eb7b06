// SPDX-License-Identifier: MIT
// The SDL side of the runtime: an event source over SDL's event queue, the
// translation of SDL key codes to the game's virtual key codes, and the
// refresh period of the display a window is on.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/runtime/event_source.h"

namespace velmoran {

// Turns every pending SDL event into a message that hands the event to the
// router; the source itself dispatches nothing.
// REQUIRES: SDL's event subsystem is initialised while Poll and Wait run.
class SdlEventSource : public EventSource {
 public:
  using Router = std::function<void(const SDL_Event& event)>;

  SdlEventSource() = default;
  SdlEventSource(const SdlEventSource&) = delete;
  SdlEventSource& operator=(const SdlEventSource&) = delete;

  // The router in force when a message runs gets its event; without one the
  // event is dropped.
  void SetRouter(Router router) { router_ = std::move(router); }

  // Takes SDL's queue; reads the window system's connection first unless a
  // poll or a wait read it less than 2 ms ago.
  void Poll(std::vector<Message>& out) override;
  // Waits for an event or for `timeout_seconds` (rounded up to whole
  // milliseconds; without end when negative): in SDL_WaitEventTimeout on the
  // desktop; on a web page, by yielding to the browser until it has
  // dispatched an event of input, focus, size or visibility, or the time has
  // come (sdl_event_wait_*.cpp).
  void Wait(double timeout_seconds) override;

 private:
  void Route(const SDL_Event& event) const;
  // The wait itself, per system (sdl_event_wait_*.cpp).
  void WaitForEvents(double timeout_seconds);

  Router router_;
  Uint64 pumped_at_ = 0;  // SDL_GetTicks64 when the connection was last read
};

// The milliseconds to wait for `timeout_seconds`: rounded up, so that the
// loop does not wake just before a due time, and at most INT_MAX; -1, for
// no end, when it is negative.
int WaitMilliseconds(double timeout_seconds);

// A code that KeyState ignores: a key with no virtual key code.
constexpr int kVkNone = -1;

// The system's virtual key code of an SDL key (virtual_key.h): letters,
// digits, function keys, the keypad's digits and operators, and the named
// keys; kVkNone for a key that has none there (punctuation, media keys).
int VirtualKeyOf(SDL_Keycode key);

// The refresh period in seconds of the display that `window` is on; 1/60
// when SDL cannot tell (no window, no display, a rate reported as 0).
double RefreshPeriodOf(SDL_Window* window);

}  // namespace velmoran
