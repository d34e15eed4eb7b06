// SPDX-License-Identifier: MIT
// The video drivers that SDL is to try at start-up, in order, when
// SDL_VIDEODRIVER names none. SDL 2 on its own tries X11 before Wayland, so
// that a Wayland session (which offers both, X11 through XWayland) would
// always get X11: scaled up and blurred, or half the size, at an output
// scale of 2. And a probe that cannot succeed may still write to stderr
// (Wayland's client library does when it has no runtime folder to look
// in). One file per system: Linux (video_drivers_linux.cpp), the others
// (video_drivers_default.cpp).
#pragma once

#include <string>
#include <vector>

namespace velmoran {

// The drivers to try, first to last; empty where SDL's own choice stands.
// Linux: in a Wayland session (WAYLAND_DISPLAY or WAYLAND_SOCKET set, or
// XDG_SESSION_TYPE "wayland") Wayland, then X11; X11 alone where neither
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY nor an absolute
// XDG_RUNTIME_DIR can lead to a compositor. Windows and the web: one
// driver each, SDL's own.
// REQUIRES: SDL_VIDEODRIVER names no driver.
std::vector<const char*> VideoDriversToTry();

// What names the display that `driver` looks for, for a message
// ("WAYLAND_DISPLAY=wayland-1"); empty where nothing does.
std::string DisplayNamedFor(const char* driver);

}  // namespace velmoran
