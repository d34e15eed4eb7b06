// SPDX-License-Identifier: MIT
// The presenter every system has: SDL's buffer swap.
#include "platform/window/frame_presenter.h"

namespace velmoran {
namespace {

class FullSwapPresenter final : public FramePresenter {
 public:
  explicit FullSwapPresenter(SDL_Window* window) : window_(window) {}
  int BufferAge() override { return 0; }
  void Present(bool /*whole*/, const std::vector<PixelRect>& /*rects*/) override {
    SDL_GL_SwapWindow(window_);
  }

 private:
  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<FramePresenter> MakeFullSwapPresenter(SDL_Window* window) {
  return std::make_unique<FullSwapPresenter>(window);
}

}  // namespace velmoran
