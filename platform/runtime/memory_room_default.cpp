// SPDX-License-Identifier: MIT
// Windows and the web: a failure says its own cause.
#include "platform/runtime/memory_room.h"

namespace velmoran {

bool MemoryRunsShort() {
  return false;
}

}  // namespace velmoran
