// SPDX-License-Identifier: MIT
// glibc trims the top of its heap once this much lies free there.
#include <malloc.h>

#include "platform/render/heap_tuning.h"

namespace velmoran {
namespace {

// Well above what a frame frees, well below what would matter to the machine.
constexpr int kTrimThreshold = 64 << 20;

}  // namespace

void KeepFreedMemoryForReuse() {
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

}  // namespace velmoran
