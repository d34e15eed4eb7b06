// SPDX-License-Identifier: MIT
// Linux: a private writable mapping counts against the address-space limit
// and, where the kernel does not overcommit, against the memory it may
// promise; untouched, it costs no page.
#include <sys/mman.h>

#include <cstddef>

#include "platform/runtime/memory_room.h"

namespace velmoran {

namespace {
// The game's start takes some hundreds of megabytes of address space (the
// software renderer the most); a process that cannot find this much more
// has run short. Far below any machine's room otherwise.
constexpr size_t kModestBlock = size_t{32} << 20;
}  // namespace

bool MemoryRunsShort() {
  void* block =
      mmap(nullptr, kModestBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return true;
  munmap(block, kModestBlock);
  return false;
}

}  // namespace velmoran
