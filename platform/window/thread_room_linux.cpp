// SPDX-License-Identifier: MIT
// Linux: threads are started one after another until `wanted` run or one
// cannot start; all of them wait on a pipe, so that they run side by side,
// and end once it is closed.
#include <pthread.h>
#include <unistd.h>

#include <vector>

#include "platform/window/thread_room.h"

namespace velmoran {

namespace {

void* WaitForTheEnd(void* read_end) {
  char byte = 0;
  while (read(*static_cast<int*>(read_end), &byte, 1) > 0) {
  }
  return nullptr;
}

}  // namespace

int ThreadsThatCanStart(int wanted) {
  int ends[2];
  if (wanted <= 0) return 0;
  // Without a pipe nothing can be told: the threads may well start.
  if (pipe(ends) != 0) return wanted;
  std::vector<pthread_t> started;
  pthread_t thread;
  while (static_cast<int>(started.size()) < wanted &&
         pthread_create(&thread, nullptr, WaitForTheEnd, &ends[0]) == 0) {
    started.push_back(thread);
  }
  close(ends[1]);
  for (const pthread_t& t : started) pthread_join(t, nullptr);
  close(ends[0]);
  return static_cast<int>(started.size());
}

}  // namespace velmoran
