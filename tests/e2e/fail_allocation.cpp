// SPDX-License-Identifier: MIT
// The game with one allocation made to fail: the program's operator new
// throws std::bad_alloc for the first allocation of the C++ code while the
// activity named by VELMORAN_FAIL_ALLOCATION_IN is under way, and allocates
// as usual otherwise. Linked with the game's own main into a program of the
// tests alone.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/runtime/activity.h"

namespace {

bool failed = false;

bool FailNow() {
  // Read once; getenv allocates nothing.
  static const char* const activity = std::getenv("VELMORAN_FAIL_ALLOCATION_IN");
  if (failed || activity == nullptr) return false;
  failed = std::strcmp(velmoran::ActivityUnderWay(), activity) == 0;
  return failed;
}

}  // namespace

void* operator new(std::size_t size) {
  if (FailNow()) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}
