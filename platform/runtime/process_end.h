// SPDX-License-Identifier: MIT
// The end of the program's process, with its status. One file per kind of
// system: the desktop (process_end_desktop.cpp) exits at once; a web page
// (process_end_web.cpp) ends the program from a call of its own, since an
// exit where the program has last waited through the browser would leave
// the exit's unwinding to nobody, an uncaught error of the page.
#pragma once

namespace velmoran {

// Ends the process with `status`; returns never.
[[noreturn]] void EndProcess(int status);

}  // namespace velmoran
