// SPDX-License-Identifier: MIT
// A page is not installed: nothing looks for a running mark.
#include "platform/runtime/running_mark.h"

namespace velmoran {

void HoldRunningMark(const char* /*name*/) {}

}  // namespace velmoran
