// SPDX-License-Identifier: MIT
// A WebGL canvas's drawing buffer is cleared after the page shows it, unless
// the context was made with preserveDrawingBuffer: then the buffer keeps the
// last frame, and the page shows it whole whenever anything was drawn.
#include <emscripten/html5.h>

#include "platform/window/frame_presenter.h"

namespace velmoran {
namespace {

class PreservedBufferPresenter final : public FramePresenter {
 public:
  explicit PreservedBufferPresenter(SDL_Window* window) : window_(window) {}
  int BufferAge() override { return presented_ ? 1 : 0; }
  void Present(bool /*whole*/, const std::vector<PixelRect>& /*rects*/) override {
    // The swap hands control back to the browser, which shows the canvas.
    SDL_GL_SwapWindow(window_);
    presented_ = true;
  }

 private:
  SDL_Window* window_;
  bool presented_ = false;
};

bool DrawingBufferPreserved() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
  return context != 0 &&
         emscripten_webgl_get_context_attributes(context, &attributes) ==
             EMSCRIPTEN_RESULT_SUCCESS &&
         attributes.preserveDrawingBuffer;
}

}  // namespace

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window) {
  if (!DrawingBufferPreserved()) return nullptr;
  return std::make_unique<PreservedBufferPresenter>(window);
}

}  // namespace velmoran
