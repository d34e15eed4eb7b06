// SPDX-License-Identifier: MIT
#include "platform/window/rasterizer_threads.h"

#include <SDL.h>

namespace velmoran {

// Mesa's software rasterizer (llvmpipe) starts one thread per core unless
// LP_NUM_THREADS says otherwise, and every frame wakes them all. Measured with
// the idle benchmark (the game's whole process, % of one core; camera: 95
// balls, an arrow held, 60 frames/s), runs on a loaded machine: on 2 cores,
// idle 3.0-3.7 with 2 threads and 2.8-3.7 with 1, camera 46-49 and 42-52: no
// difference beyond the noise; on 8 cores, idle 4.2-4.4 with 2, 3.4-4.1 with 1
// and 5.4-8.0 with 8, camera 53-63 with 2, 58-64 with 1 and 69-70 with 8.
// Measured again, four runs side by side on 2 cores each and one on 8: idle
// 4.3-4.7 with 2, 4.8-5.3 with 1; camera 56-70 with 2, 58-63 with 1 (2 cores);
// on 8 cores idle 5.2 with 2, 4.9 with 1, 11.1 with 8: again within the noise.
// Without a thread (0) the camera fell to 31 frames/s on a loaded machine. Two
// threads keep whole frames in parallel for a point or less idle. A user's own
// setting stands; GPU drivers never read it.
const char kRasterizerThreads[] = "2";

void ChooseRasterizerThreads() {
  SDL_setenv("LP_NUM_THREADS", kRasterizerThreads, 0);
}

}  // namespace velmoran
