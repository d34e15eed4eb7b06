// SPDX-License-Identifier: MIT
#include "platform/window/rasterizer_threads.h"

#include <SDL.h>

namespace velmoran {

// Measured with 15 cores, an idle frame takes three to four times the
// processor time with 15 threads as with 2, and a frame where everything
// changes is no faster, since the triangle set-up on the drawing thread
// bounds it.
const char kRasterizerThreads[] = "2";

void ChooseRasterizerThreads() {
  SDL_setenv("LP_NUM_THREADS", kRasterizerThreads, 0);
}

}  // namespace velmoran
