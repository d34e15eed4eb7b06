// SPDX-License-Identifier: MIT
// Linux: threads are started one after another until `wanted` run or one
// cannot start; all of them wait on a pipe, so that they run side by side,
// and end once it is closed.
#include <pthread.h>
#include <unistd.h>

#include "platform/window/thread_room.h"

namespace velmoran {

namespace {

// Beyond any renderer's thread count (Mesa's rasterizer takes 32 at most):
// a room this large is room enough.
constexpr int kMostTried = 64;

void* WaitForTheEnd(void* read_end) {
  char byte = 0;
  while (read(*static_cast<int*>(read_end), &byte, 1) > 0) {
  }
  return nullptr;
}

}  // namespace

int ThreadsThatCanStart(int wanted) {
  if (wanted <= 0) return 0;
  int ends[2];
  // Without a pipe nothing can be told: the threads may well start.
  if (pipe(ends) != 0) return wanted;
  pthread_t started[kMostTried];
  const int tried = wanted < kMostTried ? wanted : kMostTried;
  int count = 0;
  while (count < tried && pthread_create(&started[count], nullptr, WaitForTheEnd, &ends[0]) == 0) {
    ++count;
  }
  close(ends[1]);
  for (int i = 0; i < count; ++i) pthread_join(started[i], nullptr);
  close(ends[0]);
  return count == kMostTried ? wanted : count;
}

}  // namespace velmoran
