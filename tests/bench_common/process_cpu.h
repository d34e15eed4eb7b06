// SPDX-License-Identifier: MIT
// Processor time as the benchmarks count it: this process's (all its
// threads), the calling thread's, and another process's from /proc (the X
// server's, say).
#pragma once

namespace velmoran {

double ProcessCpuSeconds();
// The calling thread's alone: in a frame, what the renderer's threads do not.
double ThreadCpuSeconds();
double WallSeconds();
// The processor time of process `pid` (all its threads), or a negative
// number when it cannot be read (no such process, no /proc, a null pid).
double CpuSecondsOf(const char* pid);

}  // namespace velmoran
