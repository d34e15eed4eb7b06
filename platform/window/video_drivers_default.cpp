// SPDX-License-Identifier: MIT
// Where SDL has one video driver (Windows, the web), there is nothing to
// narrow.
#include "platform/window/video_drivers.h"

namespace velmoran {

bool LeaveOutVideoDriversWithoutADisplay() {
  return false;
}

}  // namespace velmoran
