// SPDX-License-Identifier: MIT
// Windows shows a message box in the program's own process: nothing to end.
#include "platform/window/helper_processes.h"

namespace velmoran {

void EndHelperProcessesWithTheProgram() {}

}  // namespace velmoran
