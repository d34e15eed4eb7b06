// SPDX-License-Identifier: MIT
#include "platform/render/retained_frame.h"

#include "platform/render/gl_context.h"
#include "platform/render/offscreen_target.h"

namespace velmoran {
namespace {

// Gives the renderer an off-screen frame that outlives the swap, and shows it when the frame is
// done. BeginFrame binds it and drops the claim to old pixels on a new size, BufferAge reports
// that claim as 1 or 0, and Present passes the frame to the sink or blits it to the window and
// swaps. They run in that order, since Present uses the size BeginFrame stored and renews the
// claim for the next frame.
class RetainedFramePresenter final : public FramePresenter {
 public:
  RetainedFramePresenter(SDL_Window* window, std::unique_ptr<KeptFrameSink> sink)
      : window_(window), sink_(std::move(sink)) {}

  void BeginFrame(int width, int height) override {
    // A buffer of a new size holds nothing yet.
    if (width != width_ || height != height_) kept_ = false;
    width_ = width;
    height_ = height;
    frame_.Bind(width, height);
  }

  int BufferAge() override { return kept_ ? 1 : 0; }

  void Present(bool whole, const std::vector<PixelRect>& rects) override {
    frame_.BindForReading();
    if (sink_ != nullptr) {
      sink_->Show(width_, height_, whole, rects);
    } else {
      CopyIntoBackBufferAndSwap();
    }
    OffscreenTarget::Unbind();
    kept_ = true;
  }

 private:
  void CopyIntoBackBufferAndSwap() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test clips blits too; left on from drawing a changed rectangle, it would let
    // only that part through.
    glDisable(GL_SCISSOR_TEST);
    PrepareFrameForCopy();
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SDL_GL_SwapWindow(window_);
  }

  SDL_Window* window_;
  std::unique_ptr<KeptFrameSink> sink_;  // null: through the back buffer
  OffscreenTarget frame_;
  int width_ = 0;
  int height_ = 0;
  bool kept_ = false;  // the buffer holds the frame presented last
};

}  // namespace

std::unique_ptr<FramePresenter> MakeRetainedFramePresenter(SDL_Window* window,
                                                           std::unique_ptr<KeptFrameSink> sink) {
  return std::make_unique<RetainedFramePresenter>(window, std::move(sink));
}

}  // namespace velmoran
