// SPDX-License-Identifier: MIT
// Frames through EGL (SDL's Wayland windows): the back buffer's age comes
// from EGL_EXT_buffer_age, so a frame need only draw what changed since the
// frame that buffer held; the changed rectangles go to the compositor with
// swap-with-damage where it is offered.
#include <epoxy/egl.h>

#include "platform/window/linux_presenters.h"

namespace velmoran {
namespace {

enum class DamageSwap { kNone, kKhr, kExt };

class EglDamagePresenter final : public FramePresenter {
 public:
  EglDamagePresenter(SDL_Window* window, EGLDisplay display, EGLSurface surface,
                     DamageSwap damage_swap)
      : window_(window), display_(display), surface_(surface), damage_swap_(damage_swap) {}

  int BufferAge() override {
    EGLint age = 0;
    if (!eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age)) return 0;
    return age;
  }

  void Present(bool whole, const std::vector<PixelRect>& rects) override {
    if (whole || damage_swap_ == DamageSwap::kNone) {
      SDL_GL_SwapWindow(window_);
      return;
    }
    boxes_.clear();
    for (const PixelRect& r : rects)
      boxes_.insert(boxes_.end(), {r.x0, r.y0, r.Width(), r.Height()});
    const auto count = static_cast<EGLint>(rects.size());
    if (damage_swap_ == DamageSwap::kKhr) {
      eglSwapBuffersWithDamageKHR(display_, surface_, boxes_.data(), count);
    } else {
      eglSwapBuffersWithDamageEXT(display_, surface_, boxes_.data(), count);
    }
  }

 private:
  SDL_Window* window_;
  EGLDisplay display_;
  EGLSurface surface_;
  DamageSwap damage_swap_;
  std::vector<EGLint> boxes_;
};

}  // namespace

std::unique_ptr<FramePresenter> MakeEglDamagePresenter(SDL_Window* window) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return nullptr;
  // Without the age nothing is known of the back buffer, and a damage list
  // would only repeat a whole frame.
  if (!epoxy_has_egl_extension(display, "EGL_EXT_buffer_age")) return nullptr;
  DamageSwap damage_swap = DamageSwap::kNone;
  if (epoxy_has_egl_extension(display, "EGL_KHR_swap_buffers_with_damage")) {
    damage_swap = DamageSwap::kKhr;
  } else if (epoxy_has_egl_extension(display, "EGL_EXT_swap_buffers_with_damage")) {
    damage_swap = DamageSwap::kExt;
  }
  return std::make_unique<EglDamagePresenter>(window, display, surface, damage_swap);
}

}  // namespace velmoran
