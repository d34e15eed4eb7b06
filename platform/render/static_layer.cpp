// SPDX-License-Identifier: MIT
#include "platform/render/static_layer.h"

#include <new>

#include "platform/render/gl_context.h"
#include "platform/render/gl_memory.h"

namespace velmoran {

namespace {

// The depth format of the bound draw framebuffer, as a renderbuffer format.
GLenum DepthFormatOfDrawFramebuffer() {
  GLint depth_bits = 0, stencil_bits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth_bits);
  glGetIntegerv(GL_STENCIL_BITS, &stencil_bits);
  // Stencil bits decide first, because a buffer that has them packs both into one format: 24 depth
  // and 8 stencil bits give GL_DEPTH24_STENCIL8, 32 and 0 give GL_DEPTH_COMPONENT32.
  if (stencil_bits > 0) return GL_DEPTH24_STENCIL8;
  return depth_bits > 24 ? GL_DEPTH_COMPONENT32 : GL_DEPTH_COMPONENT24;
}

}  // namespace

StaticLayer::StaticLayer() : usable_(HasFramebufferObjects()) {}

bool StaticLayer::NoteChange(bool stale) {
  // Compares with the previous call, so it is to be called once a frame: stale, stale, fresh,
  // stale returns false, true, false, false.
  const bool changing = stale && stale_before_;
  stale_before_ = stale;
  if (stale) valid_ = false;
  return changing;
}

void StaticLayer::Refresh(int width, int height, const std::function<void()>& paint) {
  // Stored before the early return, because CopyInto needs the current draw framebuffer even when
  // the picture is not drawn again.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_framebuffer_);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_framebuffer_);
  const GLenum depth_format = DepthFormatOfDrawFramebuffer();
  // A valid picture implies a target, so the pointer needs no check. The size is not compared: a
  // resize has to reach NoteChange as stale.
  if (valid_ && target_->DepthFormat() == depth_format) return;
  const auto bind_back = [this] {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer_));
  };
  try {
    if (target_ == nullptr || target_->DepthFormat() != depth_format) {
      target_ = std::make_unique<OffscreenTarget>(depth_format);
    }
    target_->Bind(width, height);
    paint();
    ++drawn_;
  } catch (...) {
    bind_back();
    throw;
  }
  bind_back();
  valid_ = true;
}

bool StaticLayer::CopyInto(const PixelRect& r, bool with_depth) {
  // Errors recorded before are not the copy's, though memory that ran out
  // before still is memory.
  ThrowIfGlRanOutOfMemory();
  while (glGetError() != GL_NO_ERROR) {
  }
  target_->BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_framebuffer_));
  PrepareFrameForCopy();
  const GLbitfield mask = GL_COLOR_BUFFER_BIT | (with_depth ? GL_DEPTH_BUFFER_BIT : GLbitfield{0});
  glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, mask, GL_NEAREST);
  const GLenum error = glGetError();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_framebuffer_));
  // A driver short of memory for the copy is no driver that cannot copy.
  if (error == GL_OUT_OF_MEMORY) throw std::bad_alloc();
  const bool copied = error == GL_NO_ERROR;
  if (!copied) {
    usable_ = false;
    valid_ = false;
    target_.reset();
  }
  return copied;
}

}  // namespace velmoran
