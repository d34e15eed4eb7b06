// SPDX-License-Identifier: MIT
// A swap on Windows leaves the back buffer undefined, and WGL has no way to
// show part of a frame: the system keeps nothing.
#include "platform/window/frame_presenter.h"

namespace velmoran {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* /*window*/) {
  return nullptr;
}

}  // namespace velmoran
