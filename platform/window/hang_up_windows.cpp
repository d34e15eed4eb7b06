// SPDX-License-Identifier: MIT
// Windows sends a program of the window system no hang-up.
#include "platform/window/hang_up.h"

namespace velmoran {

void QuitOnHangUp() {}

}  // namespace velmoran
