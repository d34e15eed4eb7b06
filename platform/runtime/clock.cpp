// SPDX-License-Identifier: MIT
#include "platform/runtime/clock.h"

#include <chrono>
#include <thread>

namespace velmoran {

double SystemClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(double time) {
  const double wait = time - Now();
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace velmoran
