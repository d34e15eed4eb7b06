// SPDX-License-Identifier: MIT
// The end of the program on a web page. Emscripten's exit unwinds by a
// throw that its own calls from the browser (timers, the main loop) catch;
// but where the program last waited for a promise (Asyncify's rewind from
// one), nothing catches it, and the page sees an uncaught error. So the exit
// runs from a timer of its own, and the program meanwhile waits forever; it
// is forced, since the wait itself keeps the runtime alive. The page learns
// the status from Module.onExit.
#include <emscripten.h>

#include <cstdint>

#include "platform/runtime/process_end.h"

namespace velmoran {
namespace {

void ForceExit(void* status) {
  emscripten_force_exit(static_cast<int>(reinterpret_cast<intptr_t>(status)));
}

}  // namespace

void EndProcess(int status) {
  emscripten_async_call(ForceExit, reinterpret_cast<void*>(static_cast<intptr_t>(status)), 0);
  for (;;) emscripten_sleep(60000);
}

}  // namespace velmoran
