// SPDX-License-Identifier: MIT
// How many threads Mesa's software rasterizer (llvmpipe) starts. It reads
// LP_NUM_THREADS once, when the first window with OpenGL or SDL's renderer
// brings it up, so the choice must be made before any window exists.
#pragma once

namespace velmoran {

// The thread count the game asks for where the user has not chosen one.
// Mesa's own default is one thread per core the process may use, and every
// frame wakes them all; for a window this small that costs more than it
// gains. The figures behind the number are in rasterizer_threads.cpp.
extern const char kRasterizerThreads[];

// Sets LP_NUM_THREADS to kRasterizerThreads unless the user has set it, and
// lowers it to the threads that can start now where fewer can (a limit on
// the user's processes). A GPU driver never reads it. Call it before the
// first window is created.
void ChooseRasterizerThreads();

}  // namespace velmoran
