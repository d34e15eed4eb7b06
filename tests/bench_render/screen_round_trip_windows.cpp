// SPDX-License-Identifier: MIT
// On Windows the swap hands the picture over once the rasterizer is done.
#include <epoxy/gl.h>

#include "screen_round_trip.h"

namespace velmoran {

void WaitUntilShown(SDL_Window* /*window*/) {
  glFinish();
}

}  // namespace velmoran
