// SPDX-License-Identifier: MIT
// Linux: Wayland's client library finds the compositor through
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY, or WAYLAND_DISPLAY (by
// default wayland-0) in XDG_RUNTIME_DIR; with none of them it cannot connect
// and says so on stderr. X11 alone is left to SDL then.
#include <SDL.h>

#include "platform/window/video_drivers.h"

namespace velmoran {
namespace {

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

bool WaylandCanConnect() {
  const char* socket = SDL_getenv("WAYLAND_SOCKET");
  return (socket != nullptr && *socket != '\0') || IsAbsolute(SDL_getenv("WAYLAND_DISPLAY")) ||
         IsAbsolute(SDL_getenv("XDG_RUNTIME_DIR"));
}

}  // namespace

bool LeaveOutVideoDriversWithoutADisplay() {
  if (WaylandCanConnect()) return false;
  // Above an SDL_VIDEODRIVER that is set but empty, which names no driver
  // and would otherwise hide the hint.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  return true;
}

}  // namespace velmoran
