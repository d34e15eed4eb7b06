// SPDX-License-Identifier: MIT
// The one piece of X11 in the window library: SDL 2 gives a window a single
// icon picture, while an X11 window can carry one per size.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/image/image.h"

namespace velmoran {

// Sets every picture of `icons` (RGBA) as the window's icons (_NET_WM_ICON)
// when the window lives on X11; does nothing on any other video driver.
void OfferX11Icons(SDL_Window* window, const std::vector<Image>& icons);

}  // namespace velmoran
