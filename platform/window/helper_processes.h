// SPDX-License-Identifier: MIT
// The helper processes that SDL starts for a message box end with the
// program: on X11 SDL draws the box in a forked copy of the program, on
// Wayland it runs zenity. Killed while its box waits, the program must leave
// nothing on the screen. Linux has its own file (helper_processes_linux.cpp);
// the systems with nothing to end share helper_processes_default.cpp.
#pragma once

namespace velmoran {

// From this call on, every process that the program forks (and whatever that
// process runs) is killed when the program ends, for whatever reason.
// Windows: nothing to do, its boxes belong to the program's own process; the
// web: nothing either, a page starts no processes.
void EndHelperProcessesWithTheProgram();

}  // namespace velmoran
