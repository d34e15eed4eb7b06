// SPDX-License-Identifier: MIT
// A hang-up (the terminal that started the program closes) ends the program
// as SIGTERM does: a quit event, so that the main form closes as usual.
// One file per system: Linux (hang_up_linux.cpp), Windows
// (hang_up_windows.cpp), the web (hang_up_web.cpp).
#pragma once

namespace velmoran {

// From this call on, SIGHUP is handled as SIGTERM. A hang-up that the
// program was started to ignore (nohup) stays ignored. Windows and the web:
// nothing to do, they send no hang-up. REQUIRES: SDL's events have started,
// so that SIGTERM is a quit request (quit_signals.h).
void QuitOnHangUp();

}  // namespace velmoran
