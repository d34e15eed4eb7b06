// SPDX-License-Identifier: MIT
// The desktop has no live region of the game's own: nothing is said.
#include "platform/runtime/announcement.h"

namespace velmoran {

void Announce(const std::string& /*text*/) {}

}  // namespace velmoran
