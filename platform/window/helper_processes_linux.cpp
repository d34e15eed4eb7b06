// SPDX-License-Identifier: MIT
// A fork handler asks the kernel to kill the new process when the program
// ends. The request survives the exec of a helper program; it is checked
// against a program that ended between the fork and the request.
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/window/helper_processes.h"

namespace velmoran {

namespace {

pid_t program = 0;

void InForkedProcess() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != program) _exit(1);
}

}  // namespace

void EndHelperProcessesWithTheProgram() {
  if (program != 0) return;
  program = getpid();
  pthread_atfork(nullptr, nullptr, InForkedProcess);
}

}  // namespace velmoran
