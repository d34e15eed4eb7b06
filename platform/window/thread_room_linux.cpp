// SPDX-License-Identifier: MIT
// Linux: a limit on a user's processes (RLIMIT_NPROC) counts every thread
// and every process alike, so the room is tried with processes: children
// are started one after another until `wanted` run or one cannot start; all
// of them wait on a pipe, so that they run side by side, and end once it is
// closed. Threads of the program's own would do the same, but a thread that
// starts and ends before the renderer's own throws the leak checker of the
// sanitized build off its count at exit.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/window/thread_room.h"

namespace velmoran {

namespace {

// Beyond any renderer's thread count (Mesa's rasterizer takes 32 at most):
// a room this large is room enough.
constexpr int kMostTried = 64;

// The child: waits for the end of the pipe, and goes without running
// anything of the program's at its exit.
[[noreturn]] void WaitForTheEnd(int ends[2]) {
  close(ends[1]);
  char byte = 0;
  while (read(ends[0], &byte, 1) > 0) {
  }
  _exit(0);
}

}  // namespace

int ThreadsThatCanStart(int wanted) {
  if (wanted <= 0) return 0;
  int ends[2];
  // Without a pipe nothing can be told: the threads may well start.
  if (pipe(ends) != 0) return wanted;
  pid_t started[kMostTried];
  const int tried = wanted < kMostTried ? wanted : kMostTried;
  int count = 0;
  while (count < tried) {
    const pid_t child = fork();
    if (child == 0) WaitForTheEnd(ends);
    if (child < 0) break;
    started[count++] = child;
  }
  close(ends[1]);
  close(ends[0]);
  for (int i = 0; i < count; ++i) waitpid(started[i], nullptr, 0);
  return count == kMostTried ? wanted : count;
}

}  // namespace velmoran
