// SPDX-License-Identifier: MIT
// The video drivers that SDL may try at start-up, narrowed beforehand where
// the environment plainly offers one of them no display: SDL tries each in
// turn, and a probe that cannot succeed may still write to stderr (Wayland's
// client library does when it has no runtime folder to look in). One file
// per system: Linux (video_drivers_linux.cpp), Windows
// (video_drivers_windows.cpp), the web (video_drivers_web.cpp).
#pragma once

namespace velmoran {

// Narrows SDL's choice of video driver (the SDL_VIDEODRIVER hint) to those
// that may find a display, and returns whether it did. Linux: Wayland is
// left out when neither WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY nor an
// absolute XDG_RUNTIME_DIR can lead to a compositor. Windows and the web:
// one driver each, nothing to narrow.
// REQUIRES: SDL is not started yet, and SDL_VIDEODRIVER names no driver.
bool LeaveOutVideoDriversWithoutADisplay();

}  // namespace velmoran
