// SPDX-License-Identifier: MIT
// Waits until the frame presented last is on the screen: the rasterizer has
// finished and the window system has taken the picture, so that a frame's
// cost in a benchmark holds all of its work, as the next tick of the game
// would find it done.
#pragma once

#include <SDL.h>

namespace velmoran {

void WaitUntilShown(SDL_Window* window);

}  // namespace velmoran
