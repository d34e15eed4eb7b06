// SPDX-License-Identifier: MIT
// Kept free of GoogleTest: Xlib's macros (None, Bool) clash with its names.
#include "game_screen.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

namespace velmoran {

// Judges from one background pixel whether a frame has been drawn, sends clicks to a window
// through a shell command, and tests how a process ended.
bool ShowsTheScene(const Image& shot) {
  if (shot.Empty()) return false;
  // Takes pixel (2, 2) at three bytes a pixel: for a width of 582 the offset is (2 * 582 + 2) * 3
  // = 3498.
  const std::uint8_t* p = &shot.pixels[(2 * static_cast<std::size_t>(shot.width) + 2) * 3];
  return std::abs(p[0] - 58) + std::abs(p[1] - 110) + std::abs(p[2] - 165) < 12;
}

void RunTool(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void Click(Window window, std::pair<int, int> at) {
  RunTool("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(at.first) +
          " " + std::to_string(at.second) + " click 1");
}

bool ExitedWith(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

}  // namespace velmoran
