// SPDX-License-Identifier: MIT
// Where the C library has no trim threshold to set (Windows, the web): the
// heap stays as the library keeps it.
#include "platform/render/heap_tuning.h"

namespace velmoran {

void KeepFreedMemoryForReuse() {}

}  // namespace velmoran
