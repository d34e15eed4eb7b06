// SPDX-License-Identifier: MIT
// SIGHUP raises SIGTERM, whose handler (quit_signals.h) only notes the quit
// for the next pump, which is all a signal handler may safely do. While a
// message box waits, SIGTERM is the default again, and a hang-up then ends
// the program at once, as SIGTERM does.
#include <signal.h>

#include "platform/window/hang_up.h"

namespace velmoran {

namespace {

void OnHangUp(int /*signal*/) {
  raise(SIGTERM);
}

}  // namespace

void QuitOnHangUp() {
  struct sigaction before {};
  if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
  struct sigaction on_hang_up {};
  on_hang_up.sa_handler = OnHangUp;
  sigemptyset(&on_hang_up.sa_mask);
  on_hang_up.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &on_hang_up, nullptr);
}

}  // namespace velmoran
