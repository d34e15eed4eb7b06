// SPDX-License-Identifier: MIT
// The watch every system has: SDL's window flags.
#include "platform/window/shown_watch.h"

namespace velmoran {
namespace {

class WindowFlagsWatch final : public ShownWatch {
 public:
  explicit WindowFlagsWatch(SDL_Window* window) : window_(window) {}
  bool Shown() override {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
  }
  void BeforePresent() override {}

 private:
  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<ShownWatch> MakeWindowFlagsWatch(SDL_Window* window) {
  return std::make_unique<WindowFlagsWatch>(window);
}

}  // namespace velmoran
