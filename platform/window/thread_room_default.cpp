// SPDX-License-Identifier: MIT
// Windows and the web: the renderer's threads, where it has any, are the
// driver's own concern.
#include "platform/window/thread_room.h"

namespace velmoran {

int ThreadsThatCanStart(int wanted) {
  return wanted;
}

}  // namespace velmoran
