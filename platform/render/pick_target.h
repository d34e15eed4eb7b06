// An off-screen framebuffer with an RGBA colour and a 24-bit depth buffer,
// where object ids are drawn for picking without touching the window's
// buffers. Every call needs the GL context it was made in to be current.
#pragma once

#include <epoxy/gl.h>

namespace velmoran {

// Whether the current context can make framebuffer objects (OpenGL 3.0 or
// GL_ARB_framebuffer_object).
bool HasFramebufferObjects();

class PickTarget {
 public:
  // REQUIRES: HasFramebufferObjects().
  PickTarget();
  ~PickTarget();
  PickTarget(const PickTarget&) = delete;
  PickTarget& operator=(const PickTarget&) = delete;

  // Binds the framebuffer for drawing and reading, first giving it the size
  // `width` x `height` if it has another. Throws std::runtime_error when the
  // driver cannot complete it.
  void Bind(int width, int height);
  // Binds the window's framebuffer again.
  static void Unbind();

 private:
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace velmoran
