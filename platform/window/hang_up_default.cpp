// SPDX-License-Identifier: MIT
// Where no terminal hangs up on the program (Windows' window programs, a web
// page), there is nothing to do.
#include "platform/window/hang_up.h"

namespace velmoran {

void QuitOnHangUp() {}

}  // namespace velmoran
