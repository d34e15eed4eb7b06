// SPDX-License-Identifier: MIT
// The SDL event source and the two small SDL look-ups beside it.
#include "platform/runtime/sdl_event_source.h"

#include <cmath>
#include <limits>

#include "platform/runtime/quit_signals.h"
#include "platform/runtime/virtual_key.h"

namespace velmoran {

namespace {
constexpr double kUnknownRefreshPeriod = 1.0 / 60.0;
// Reading the window system's connection costs system calls (a poll and a
// read of its socket), and a tick pumps messages four times within a
// fraction of a millisecond (the ticker's step, the tick's own pump, the
// loop's, each with a poll), right after the loop's wait has read it: SDL's
// queue is taken at every poll, the connection read again only once this
// long has passed since it last was. An event that comes in between reaches
// the game at most this much later, in its order.
constexpr Uint64 kPumpIntervalMs = 2;
}  // namespace

void SdlEventSource::Poll(std::vector<Message>& out) {
  // A quit signal is SDL's quit event, as SDL's own handlers would make it.
  if (TakeQuitSignal()) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    out.push_back([this, quit] { Route(quit); });
  }
  const Uint64 now = SDL_GetTicks64();
  if (now - pumped_at_ >= kPumpIntervalMs) {
    SDL_PumpEvents();
    pumped_at_ = now;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    out.push_back([this, event] { Route(event); });
  }
}

void SdlEventSource::Wait(double timeout_seconds) {
  WaitForEvents(timeout_seconds);
  // The wait has read the connection.
  pumped_at_ = SDL_GetTicks64();
}

int WaitMilliseconds(double timeout_seconds) {
  if (timeout_seconds < 0.0) return -1;
  const double ms = std::ceil(timeout_seconds * 1000.0);
  const double max_ms = std::numeric_limits<int>::max();
  // Clamped while still a double, because casting a value beyond int's range is undefined; 0.0101
  // s becomes 11 ms.
  return static_cast<int>(ms < max_ms ? ms : max_ms);
}

void SdlEventSource::Route(const SDL_Event& event) const {
  if (router_) router_(event);
}

int VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + (key - SDLK_KP_1);
  struct Named {
    SDL_Keycode key;
    int vk;
  };
  static constexpr Named kNamed[] = {
      {SDLK_BACKSPACE, kVkBack},    {SDLK_TAB, kVkTab},
      {SDLK_RETURN, kVkReturn},     {SDLK_KP_ENTER, kVkReturn},
      {SDLK_LSHIFT, kVkShift},      {SDLK_RSHIFT, kVkShift},
      {SDLK_LCTRL, kVkControl},     {SDLK_RCTRL, kVkControl},
      {SDLK_LALT, kVkMenu},         {SDLK_RALT, kVkMenu},
      {SDLK_PAUSE, kVkPause},       {SDLK_CAPSLOCK, kVkCapital},
      {SDLK_ESCAPE, kVkEscape},     {SDLK_SPACE, kVkSpace},
      {SDLK_PAGEUP, kVkPrior},      {SDLK_PAGEDOWN, kVkNext},
      {SDLK_END, kVkEnd},           {SDLK_HOME, kVkHome},
      {SDLK_LEFT, kVkLeft},         {SDLK_UP, kVkUp},
      {SDLK_RIGHT, kVkRight},       {SDLK_DOWN, kVkDown},
      {SDLK_INSERT, kVkInsert},     {SDLK_DELETE, kVkDelete},
      {SDLK_KP_0, kVkNumpad0},      {SDLK_KP_MULTIPLY, kVkMultiply},
      {SDLK_KP_PLUS, kVkAdd},       {SDLK_KP_MINUS, kVkSubtract},
      {SDLK_KP_PERIOD, kVkDecimal}, {SDLK_KP_DIVIDE, kVkDivide},
  };
  for (const Named& named : kNamed) {
    if (named.key == key) return named.vk;
  }
  return kVkNone;
}

double RefreshPeriodOf(SDL_Window* window) {
  if (window == nullptr) return kUnknownRefreshPeriod;
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return kUnknownRefreshPeriod;
  }
  return 1.0 / mode.refresh_rate;
}

}  // namespace velmoran
