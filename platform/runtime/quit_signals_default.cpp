// SPDX-License-Identifier: MIT
// Windows and the web: no pipe raises a signal there, and SDL's own handlers
// turn SIGTERM and SIGINT into its quit event (a display never holds SDL's
// start-up there).
#include "platform/runtime/quit_signals.h"

namespace velmoran {

void SurviveClosedPipes() {}

void EndAtOnceOnQuitSignals() {}

void QuitAtNextPollOnQuitSignals() {}

bool TakeQuitSignal() {
  return false;
}

}  // namespace velmoran
