// SPDX-License-Identifier: MIT
// The icons a window carries beyond SDL's: SDL 2 gives a window a single
// icon picture, while the systems take one per size. X11 on Linux
// (window_icons_linux.cpp), Windows (window_icons_windows.cpp), none
// elsewhere (window_icons_default.cpp): on the web the page has its icon.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/image/image.h"

namespace velmoran {

// Linux: sets every picture of `icons` (RGBA) as the window's icons
// (_NET_WM_ICON) when the window lives on X11; nothing on other video
// drivers. Windows: sets the program's own icon resource, drawn for the
// small and the big icon size, as the window's two icons (`icons` are the
// pictures SDL had). Web: nothing.
void OfferSystemIcons(SDL_Window* window, const std::vector<Image>& icons);

}  // namespace velmoran
