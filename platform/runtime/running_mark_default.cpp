// SPDX-License-Identifier: MIT
// Where nothing looks for a running game (a page is not installed; Linux's
// package tools replace files in use without harm), no mark.
#include "platform/runtime/running_mark.h"

namespace velmoran {

void HoldRunningMark(const char* /*name*/) {}

}  // namespace velmoran
