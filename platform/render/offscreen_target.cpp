// SPDX-License-Identifier: MIT
#include "platform/render/offscreen_target.h"

#include <stdexcept>

#include "platform/render/gl_memory.h"

namespace velmoran {

// Keeps one framebuffer with a colour and a depth renderbuffer for drawing off screen.
// Construction only makes the three names; storage and attachments wait for Bind, which sets them
// up on the first real size and again when the size changes. Further binds at the same size cost a
// single GL call.
OffscreenTarget::OffscreenTarget(GLenum depth_format) : depth_format_(depth_format) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
}

OffscreenTarget::~OffscreenTarget() {
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void OffscreenTarget::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (width == width_ && height == height_) return;
  // The driver keeps the first error it meets until asked: one from before
  // would hide the storage's.
  ThrowIfGlRanOutOfMemory();
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, depth_format_, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Unbind();
    width_ = height_ = 0;
    // Storage the driver could not find leaves the framebuffer incomplete
    // too: that is memory, not a driver that cannot do it.
    ThrowIfGlRanOutOfMemory();
    throw std::runtime_error("An off-screen framebuffer is not supported by the OpenGL driver");
  }
  width_ = width;
  height_ = height;
}

void OffscreenTarget::Unbind() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace velmoran
