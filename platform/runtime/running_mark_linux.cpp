// SPDX-License-Identifier: MIT
// Installers of this system replace files in use without harm: no mark.
#include "platform/runtime/running_mark.h"

namespace velmoran {

void HoldRunningMark(const char* /*name*/) {}

}  // namespace velmoran
