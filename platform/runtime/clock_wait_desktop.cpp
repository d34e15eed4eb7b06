// SPDX-License-Identifier: MIT
// The desktop clock's wait: the thread sleeps.
#include <chrono>
#include <thread>

#include "platform/runtime/clock.h"

namespace velmoran {

void SystemClock::SleepUntil(double time) {
  const double wait = time - Now();
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace velmoran
