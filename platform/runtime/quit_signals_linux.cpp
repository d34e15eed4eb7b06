// SPDX-License-Identifier: MIT
// Linux: one handler for SIGTERM and SIGINT, which ends the program while
// SDL starts and only notes the signal afterwards; SIGPIPE caught by a
// handler that does nothing (an ignored SIGPIPE would be inherited by the
// helper programs the program starts; a caught one is reset at their exec).
#include <signal.h>

#include "platform/runtime/quit_signals.h"

namespace velmoran {

namespace {

volatile sig_atomic_t end_at_once = 0;
volatile sig_atomic_t quit_signalled = 0;

void OnQuitSignal(int signal_number) {
  if (end_at_once != 0) {
    // Ends the program as the signal's default does, status and all.
    ::signal(signal_number, SIG_DFL);
    raise(signal_number);
    return;
  }
  quit_signalled = 1;
}

void OnClosedPipe(int /*signal_number*/) {}

// Without SA_RESTART: a wait the signal interrupts returns early.
void Catch(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

// A quit signal that the program was started to ignore (a background job of
// a script ignores SIGINT) stays ignored, as SDL would leave it.
void CatchQuitSignal(int signal_number) {
  struct sigaction before {};
  if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
  Catch(signal_number, OnQuitSignal);
}

}  // namespace

void SurviveClosedPipes() {
  Catch(SIGPIPE, OnClosedPipe);
}

void EndAtOnceOnQuitSignals() {
  end_at_once = 1;
  CatchQuitSignal(SIGTERM);
  CatchQuitSignal(SIGINT);
}

void QuitAtNextPollOnQuitSignals() {
  end_at_once = 0;
  CatchQuitSignal(SIGTERM);
  CatchQuitSignal(SIGINT);
}

bool TakeQuitSignal() {
  if (quit_signalled == 0) return false;
  quit_signalled = 0;
  return true;
}

}  // namespace velmoran
