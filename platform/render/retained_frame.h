// SPDX-License-Identifier: MIT
// A frame kept where the window system keeps none. Where a presenter cannot
// tell what the back buffer holds after a swap (no buffer age, no partial
// present), the viewer draws into an off-screen colour buffer of its own
// instead, which always holds the last frame, so that a frame draws only
// what changed; the present copies that buffer whole into the back buffer
// and swaps: a copy in place of a whole render. Where the window system has
// a sink for such a frame (kept_frame_sink.h), the frame goes there instead.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/window/frame_presenter.h"
#include "platform/window/kept_frame_sink.h"

namespace velmoran {

// REQUIRES: the window's OpenGL context is current and has framebuffer
// objects. Its BeginFrame throws std::runtime_error when the driver cannot
// complete the off-screen buffer. A null `sink` presents through the back
// buffer.
std::unique_ptr<FramePresenter> MakeRetainedFramePresenter(SDL_Window* window,
                                                           std::unique_ptr<KeptFrameSink> sink);

}  // namespace velmoran
