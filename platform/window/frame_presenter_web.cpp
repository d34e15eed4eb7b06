// SPDX-License-Identifier: MIT
// This system's windows show frames by a full swap.
#include "platform/window/frame_presenter.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window) {
  return MakeFullSwapPresenter(window);
}

}  // namespace velmoran
