// SPDX-License-Identifier: MIT
// The clock's wait on a web page: the page's one thread must not block, so
// the program yields to the browser (through Asyncify) and resumes when the
// time has come, having let the page draw and take input meanwhile.
#include <emscripten.h>

#include <cmath>

#include "platform/runtime/clock.h"

namespace velmoran {

void SystemClock::SleepUntil(double time) {
  const double wait = time - Now();
  if (wait > 0.0) emscripten_sleep(static_cast<unsigned>(std::ceil(wait * 1000.0)));
}

}  // namespace velmoran
