// SPDX-License-Identifier: MIT
// An off-screen framebuffer with an RGBA colour and a depth buffer:
// where object ids are drawn for picking without touching the window's
// buffers, and where the renderer keeps the picture of the objects that stay
// put. Every call needs the GL context it was made in to be current.
#pragma once

#include "platform/render/gl_api.h"
#include "platform/render/gl_context.h"

namespace velmoran {

class OffscreenTarget {
 public:
  // `depth_format` is the depth buffer's internal format (GL_DEPTH_COMPONENT24,
  // ...). REQUIRES: HasFramebufferObjects().
  explicit OffscreenTarget(GLenum depth_format = GL_DEPTH_COMPONENT24);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Binds the framebuffer for drawing and reading, first giving it the size
  // `width` x `height` if it has another. Throws std::bad_alloc when the
  // driver has no memory for it, std::runtime_error when it cannot complete
  // it otherwise.
  void Bind(int width, int height);
  // Binds the framebuffer as the source of reads and blits only.
  GLenum DepthFormat() const { return depth_format_; }
  void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_); }
  // Binds the window's framebuffer again.
  static void Unbind();

 private:
  GLenum depth_format_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace velmoran
