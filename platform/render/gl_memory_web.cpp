// SPDX-License-Identifier: MIT
// The web: WebGL loses its context when memory runs out, and every
// getError waits for the browser's GPU process; nothing is asked.
#include "platform/render/gl_memory.h"

namespace velmoran {

void ThrowIfGlRanOutOfMemory() {}

}  // namespace velmoran
