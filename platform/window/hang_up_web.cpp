// SPDX-License-Identifier: MIT
// A web page has no terminal to hang up.
#include "platform/window/hang_up.h"

namespace velmoran {

void QuitOnHangUp() {}

}  // namespace velmoran
