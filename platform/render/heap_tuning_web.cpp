// SPDX-License-Identifier: MIT
// This system's C library has no trim threshold to set.
#include "platform/render/heap_tuning.h"

namespace velmoran {

void KeepFreedMemoryForReuse() {}

}  // namespace velmoran
