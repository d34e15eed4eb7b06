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

// X11 with a software renderer: the changed rectangles read back into a
// shared-memory image and put to the window without waiting for the server
// (MIT-SHM 1.2). `fallback` where the renderer is a GPU's, the server or the
// window's pixel format does not fit, and from the first frame for which no
// image can be had.
std::unique_ptr<FramePresenter> MakeX11ShmPresenter(SDL_Window* window,
                                                    std::unique_ptr<FramePresenter> fallback);

// EGL (Wayland): the back buffer's age from EGL_EXT_buffer_age, and the
// rectangles handed to the compositor with swap-with-damage where offered.
std::unique_ptr<FramePresenter> MakeEglDamagePresenter(SDL_Window* window);

}  // namespace velmoran
