// SPDX-License-Identifier: MIT
// The SDL event source and the two small SDL look-ups beside it.
#include "platform/runtime/sdl_event_source.h"

#include <cmath>
#include <limits>

#include "platform/runtime/key_state.h"

namespace velmoran {

namespace {
// Wraps pending SDL events in messages that reach the router only when they run, and converts
// timeouts, key codes and display rates for callers.
constexpr double kUnknownRefreshPeriod = 1.0 / 60.0;
}  // namespace

// Each message copies the event, since the next poll overwrites the local, but captures this
// source by pointer, so the source must outlive its queued messages.
void SdlEventSource::Poll(std::vector<Message>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) out.push_back([this, event] { Route(event); });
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
  switch (key) {
    case SDLK_ESCAPE:
      return kVkEscape;
    case SDLK_LEFT:
      return kVkLeft;
    case SDLK_RIGHT:
      return kVkRight;
    default:
      return kVkNone;
  }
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
