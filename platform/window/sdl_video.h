// SPDX-License-Identifier: MIT
// SDL's video and event subsystems for the life of the program: started when
// this object is made, shut down when it goes, after every window.
#pragma once

#include <stdexcept>

namespace velmoran {

// SDL's video could not start, or found no display: nothing can be shown,
// not even a message box.
class VideoSystemUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether SDL's running video driver is `name` ("x11", "wayland", ...);
// false before SDL video has started.
bool VideoDriverIs(const char* name);

class SdlVideo {
 public:
  // Starts SDL video and events; SIGINT, SIGTERM and SIGHUP end the program
  // at once while SDL starts (it may wait on a display that never answers)
  // and become SDL's quit event from then on (quit_signals.h). Hints that
  // SDL reads at start-up must be set before. Throws VideoSystemUnavailable
  // with SDL's message when it cannot start, and when it finds no display to
  // talk to: SDL's drivers that show nothing (offscreen, dummy) are taken
  // only when SDL_VIDEODRIVER names a driver.
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace velmoran
