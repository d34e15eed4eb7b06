// SPDX-License-Identifier: MIT
// Test support: an SDL window with an OpenGL context under the test's X
// server, and frames read back from its buffers.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/image/image.h"
#include "platform/scene/vec.h"

namespace velmoran {

// A borderless window of `width` x `height` pixels made for OpenGL with the
// viewer's attributes. Fails the test (and leaves window() null) when SDL
// cannot make one.
class GlWindow {
 public:
  GlWindow(int width, int height, Uint32 extra_flags = SDL_WINDOW_OPENGL);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
};

// An OpenGL context of its own on `window`, current while it lives.
class GlContext {
 public:
  explicit GlContext(SDL_Window* window);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

 private:
  SDL_GLContext context_ = nullptr;
};

struct Rgb {
  int r, g, b;
};

// The colour in 0..255 that a GL colour of 0..1 is stored as.
Rgb ToRgb(const Color4& c);
int MaxChannelDifference(const Rgb& a, const Rgb& b);

// The largest channel difference between two frames, and where it is.
struct FrameDifference {
  int level = 0;
  int x = 0, y = 0;
};

class FrameImage {
 public:
  // Reads the colour buffer `buffer` (GL_BACK, GL_FRONT) of the bound
  // framebuffer of the current context.
  static FrameImage Read(GLenum buffer, int width, int height);
  // What the X server shows in `window`, the picture on screen (reading
  // GL_FRONT gives nothing on Mesa's software renderer).
  static FrameImage ReadWindow(SDL_Window* window);
  // A picture from elsewhere (a screenshot), rows from the top, RGB or RGBA.
  static FrameImage FromPicture(const Image& picture);

  // The pixel at (x, y) from the top-left corner.
  Rgb At(int x, int y) const;
  bool operator==(const FrameImage& other) const { return rgba_ == other.rgba_; }
  // How far `a` and `b`, of one size, differ at worst.
  static FrameDifference Compare(const FrameImage& a, const FrameImage& b);
  bool Empty() const { return rgba_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;  // rows from the bottom, as GL reads them
};

}  // namespace velmoran
