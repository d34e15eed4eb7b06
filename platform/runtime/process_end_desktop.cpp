// SPDX-License-Identifier: MIT
// The end of the process on the desktop: exit, with its status.
#include <cstdlib>

#include "platform/runtime/process_end.h"

namespace velmoran {

void EndProcess(int status) {
  std::exit(status);
}

}  // namespace velmoran
