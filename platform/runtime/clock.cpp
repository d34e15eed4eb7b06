// SPDX-License-Identifier: MIT
#include "platform/runtime/clock.h"

#include <chrono>

namespace velmoran {

// Converts the steady clock's reading to seconds as a double, keeping the fraction.
double SystemClock::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace velmoran
