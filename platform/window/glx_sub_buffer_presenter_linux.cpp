// SPDX-License-Identifier: MIT
// Frames on X11 shown rectangle by rectangle with GLX_MESA_copy_sub_buffer:
// the copy leaves the back buffer alone, so it always holds the frame shown
// last, and the X server copies only what changed.
#include <epoxy/glx.h>

#include "platform/window/linux_presenters.h"

namespace velmoran {
namespace {

class GlxSubBufferPresenter final : public FramePresenter {
 public:
  GlxSubBufferPresenter(SDL_Window* window, Display* display, GLXDrawable drawable)
      : window_(window), display_(display), drawable_(drawable) {}

  int BufferAge() override { return presented_ ? 1 : 0; }

  void Present(bool whole, const std::vector<PixelRect>& rects) override {
    if (whole) {
      int width = 0, height = 0;
      SDL_GL_GetDrawableSize(window_, &width, &height);
      glXCopySubBufferMESA(display_, drawable_, 0, 0, width, height);
    } else {
      for (const PixelRect& r : rects) {
        glXCopySubBufferMESA(display_, drawable_, r.x0, r.y0, r.Width(), r.Height());
      }
    }
    presented_ = true;
  }

 private:
  SDL_Window* window_;
  Display* display_;
  GLXDrawable drawable_;
  bool presented_ = false;
};

}  // namespace

std::unique_ptr<FramePresenter> MakeGlxSubBufferPresenter(SDL_Window* window) {
  if (glXGetCurrentContext() == nullptr) return nullptr;
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (display == nullptr || drawable == 0) return nullptr;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
    return nullptr;
  }
  return std::make_unique<GlxSubBufferPresenter>(window, display, drawable);
}

}  // namespace velmoran
