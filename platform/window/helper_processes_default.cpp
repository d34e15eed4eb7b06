// SPDX-License-Identifier: MIT
// Where a message box starts no process (Windows shows it in the program's
// own process, a web page starts none): nothing to end.
#include "platform/window/helper_processes.h"

namespace velmoran {

void EndHelperProcessesWithTheProgram() {}

}  // namespace velmoran
