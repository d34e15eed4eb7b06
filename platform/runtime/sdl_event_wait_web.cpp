// SPDX-License-Identifier: MIT
// Waiting for SDL events on a web page. SDL's own wait looks at its queue
// every millisecond, each look a return to the browser and back (through
// Asyncify): hundreds a second, shown or hidden. Here the program yields once,
// until the browser has dispatched one of the events SDL turns into its own
// (SDL's handlers run on the element or the document, before the window hears
// of the event), or until the time has come.
#include <emscripten.h>

#include "platform/runtime/sdl_event_source.h"

namespace velmoran {
namespace {

// clang-format off
EM_ASYNC_JS(void, WaitForPageEvent, (int ms), {
  await new Promise(resolve => {
    const kinds = ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'keypress',
                   'touchstart', 'touchmove', 'touchend', 'touchcancel', 'focus', 'blur',
                   'resize', 'visibilitychange', 'fullscreenchange', 'pointerlockchange'];
    let timer = 0;
    const wake = () => {
      clearTimeout(timer);
      for (const kind of kinds) removeEventListener(kind, afterDispatch);
      resolve();
    };
    // Once every handler of the event has run.
    const afterDispatch = () => { setTimeout(wake, 0); };
    for (const kind of kinds) addEventListener(kind, afterDispatch);
    if (ms >= 0) timer = setTimeout(wake, ms);
  });
});
// clang-format on

}  // namespace

void SdlEventSource::WaitForEvents(double timeout_seconds) {
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return;
  WaitForPageEvent(WaitMilliseconds(timeout_seconds));
}

}  // namespace velmoran
