// SPDX-License-Identifier: MIT
#include "platform/window/rasterizer_threads.h"

#include <SDL.h>

#include <string>

#include "platform/window/thread_room.h"

namespace velmoran {

// Mesa's software rasterizer (llvmpipe) starts one thread per core unless
// LP_NUM_THREADS says otherwise, and every frame wakes them all. Measured by
// make bench (tools/bench_floors.sh: the game with n threads and the game
// with two at the same time on the same cores, whole processes, 3 rounds,
// median (range) of the ratio, on a loaded machine), idle and camera (95
// balls, an arrow held):
//   2 cores: none, idle 0.86 (0.84-0.91), camera 0.93 but 56 (33-60)
//            frames/s; one, idle 0.96 (0.93-1.01), camera 0.97 at 58 (51-59)
//            frames/s; two hold 60.
//   8 cores: none, idle 0.88 (0.80-0.92), camera 0.93 at 56 (56-60) frames/s;
//            one, idle 0.88 (0.82-0.95), camera 0.96 at 59 (57-60); eight
//            (Mesa's own choice), idle 1.75 (1.53-2.24), camera 1.08
//            (1.04-1.14).
// Fewer than two save a tenth of the idle load at most and lose frames of a
// moving camera; more cost more. A user's own setting stands; GPU drivers
// never read it.
const char kRasterizerThreads[] = "2";

void ChooseRasterizerThreads() {
  SDL_setenv("LP_NUM_THREADS", kRasterizerThreads, 0);
  // Mesa 22.3 waits without end for a rasterizer thread it could not start
  // (the window maps and never draws): where fewer can start, it is asked
  // for only those, and with none it draws on the program's own thread.
  const int wanted = SDL_atoi(SDL_getenv("LP_NUM_THREADS"));
  const int room = ThreadsThatCanStart(wanted);
  if (room < wanted) SDL_setenv("LP_NUM_THREADS", std::to_string(room).c_str(), 1);
}

}  // namespace velmoran
