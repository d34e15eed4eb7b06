// SPDX-License-Identifier: MIT
// A web page starts no processes: nothing to end.
#include "platform/window/helper_processes.h"

namespace velmoran {

void EndHelperProcessesWithTheProgram() {}

}  // namespace velmoran
