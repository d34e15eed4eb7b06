// SPDX-License-Identifier: MIT
// A WebGL canvas's drawing buffer is cleared after the page shows it, and
// the page cannot show part of it: the system keeps nothing.
#include "platform/window/frame_presenter.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* /*window*/) {
  return nullptr;
}

}  // namespace velmoran
