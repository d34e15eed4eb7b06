// SPDX-License-Identifier: MIT
// Windows has no /proc: another process's time is not read.
#include "process_cpu.h"

namespace velmoran {

double CpuSecondsOf(const char* /*pid*/) {
  return -1.0;
}

}  // namespace velmoran
