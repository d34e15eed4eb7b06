// SPDX-License-Identifier: MIT
#include "process_cpu.h"

#include <time.h>

namespace velmoran {
namespace {

// Each public function passes a different POSIX clock to this helper, which joins seconds and
// nanoseconds: 2 s and 500000000 ns give 2.5.
double SecondsOf(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

double ProcessCpuSeconds() {
  return SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds() {
  return SecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double WallSeconds() {
  return SecondsOf(CLOCK_MONOTONIC);
}

}  // namespace velmoran
