// SPDX-License-Identifier: MIT
// Windows: a window without a resizable frame keeps its size already.
#include "platform/window/window_size_hold.h"

namespace velmoran {

void HoldWindowSize(SDL_Window* /*window*/) {}

}  // namespace velmoran
