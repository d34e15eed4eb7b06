// SPDX-License-Identifier: MIT
// Where SDL has one video driver (Windows, the web), its own choice stands.
#include "platform/window/video_drivers.h"

namespace velmoran {

std::vector<const char*> VideoDriversToTry() {
  return {};
}

std::string DisplayNamedFor(const char* /*driver*/) {
  return {};
}

}  // namespace velmoran
