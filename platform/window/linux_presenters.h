// SPDX-License-Identifier: MIT
// The presenters of the Linux window systems, each null where its system
// does not offer what it needs. REQUIRES of each: the window's OpenGL
// context is current.
#pragma once

#include "platform/window/frame_presenter.h"

namespace velmoran {

// X11 through GLX: presents rectangles with GLX_MESA_copy_sub_buffer, which
// copies them to the window and keeps the back buffer as it is.
std::unique_ptr<FramePresenter> MakeGlxSubBufferPresenter(SDL_Window* window);

// EGL (Wayland): the back buffer's age from EGL_EXT_buffer_age, and the
// rectangles handed to the compositor with swap-with-damage where offered.
std::unique_ptr<FramePresenter> MakeEglDamagePresenter(SDL_Window* window);

}  // namespace velmoran
