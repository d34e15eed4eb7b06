// SPDX-License-Identifier: MIT
// Linux: Wayland's client library finds the compositor through
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY, or WAYLAND_DISPLAY (by
// default wayland-0) in XDG_RUNTIME_DIR; with none of them it cannot connect
// and says so on stderr. GNOME, Plasma and sway set both DISPLAY and
// WAYLAND_DISPLAY: the native one goes first.
#include <SDL.h>

#include "platform/window/video_drivers.h"

namespace velmoran {
namespace {

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

bool IsWaylandSession() {
  const char* session = SDL_getenv("XDG_SESSION_TYPE");
  return IsSet(SDL_getenv("WAYLAND_DISPLAY")) || IsSet(SDL_getenv("WAYLAND_SOCKET")) ||
         (session != nullptr && SDL_strcmp(session, "wayland") == 0);
}

bool WaylandCanConnect() {
  return IsSet(SDL_getenv("WAYLAND_SOCKET")) || IsAbsolute(SDL_getenv("WAYLAND_DISPLAY")) ||
         IsAbsolute(SDL_getenv("XDG_RUNTIME_DIR"));
}

}  // namespace

std::vector<const char*> VideoDriversToTry() {
  if (!WaylandCanConnect()) return {"x11"};
  if (IsWaylandSession()) return {"wayland", "x11"};
  return {};
}

std::string DisplayNamedFor(const char* driver) {
  const bool wayland = SDL_strcmp(driver, "wayland") == 0;
  if (wayland && IsSet(SDL_getenv("WAYLAND_SOCKET"))) return "WAYLAND_SOCKET";
  const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
  const char* value = SDL_getenv(variable);
  // Wayland's client library takes wayland-0 when the variable is unset.
  const char* named = IsSet(value) ? value : (wayland ? "wayland-0" : "");
  return std::string(variable) + "=" + named;
}

}  // namespace velmoran
