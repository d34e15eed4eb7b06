// SPDX-License-Identifier: MIT
// The running mark as a named mutex in the session's namespace: it lives as
// long as some process holds a handle to it. The handle is never closed, so
// the mark goes only when the process does, after the last of its windows.
#include <windows.h>

#include "platform/runtime/running_mark.h"

namespace velmoran {

void HoldRunningMark(const char* name) {
  CreateMutexA(nullptr, FALSE, name);
}

}  // namespace velmoran
