// SPDX-License-Identifier: MIT
// Waiting for SDL events on the desktop: SDL's own wait.
#include "platform/runtime/sdl_event_source.h"

namespace velmoran {

void SdlEventSource::WaitForEvents(double timeout_seconds) {
  const int ms = WaitMilliseconds(timeout_seconds);
  if (ms < 0) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, ms);
  }
}

}  // namespace velmoran
