// SPDX-License-Identifier: MIT
// The report box on the desktop: SDL's message box.
#include <SDL.h>

#include <csignal>

#include "platform/runtime/error_box.h"

namespace velmoran {

void ShowErrorBox(const std::string& title, const std::string& message) {
  // While the box waits, SIGTERM and SIGINT end the program at once, and the
  // box with it: SDL's own handlers would only queue a quit event that
  // nothing reads until the box is dismissed.
  const auto on_terminate = std::signal(SIGTERM, SIG_DFL);
  const auto on_interrupt = std::signal(SIGINT, SIG_DFL);
  // Fails where no box can be shown (no display, no dialog helper); stderr
  // then holds the report alone.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  std::signal(SIGTERM, on_terminate);
  std::signal(SIGINT, on_interrupt);
}

}  // namespace velmoran
