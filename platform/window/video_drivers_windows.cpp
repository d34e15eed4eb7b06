// SPDX-License-Identifier: MIT
// Windows: SDL has one video driver there, nothing to narrow.
#include "platform/window/video_drivers.h"

namespace velmoran {

bool LeaveOutVideoDriversWithoutADisplay() {
  return false;
}

}  // namespace velmoran
