// SPDX-License-Identifier: MIT
#include "gl_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/gl_viewer.h"

namespace velmoran {

// Sets up an SDL window and a GL context for a test, and turns frames from GL or from pictures
// into one form that can be compared. A GlWindow comes first and must outlive the GlContext made
// on it; FrameImage::Read then needs that context current. Pixels are stored as RGBA with the
// bottom row first, and At flips the row so that callers count from the top. Setup errors are
// reported as test failures without stopping the test, so callers check window() themselves.
GlWindow::GlWindow(int width, int height, Uint32 extra_flags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ADD_FAILURE() << "SDL video: " << SDL_GetError();
    return;
  }
  // SDL reads the GL attributes when it creates the window, so they have to be set before that.
  SetGlViewerAttributes();
  // Flags given by a caller replace the default SDL_WINDOW_OPENGL, so they must include it if a
  // context is to follow.
  window_ =
      SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_BORDERLESS | extra_flags);
  if (window_ == nullptr) ADD_FAILURE() << "SDL window: " << SDL_GetError();
}

GlWindow::~GlWindow() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // SDL counts the inits of a subsystem, so video stays up while another window still holds it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(SDL_Window* window) {
  // SDL also makes the new context current on this thread.
  context_ = SDL_GL_CreateContext(window);
  if (context_ == nullptr) ADD_FAILURE() << "GL context: " << SDL_GetError();
}

GlContext::~GlContext() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
}

Rgb ToRgb(const Color4& c) {
  const auto level = [](float v) {
    // Clamped first, as a normalized colour buffer does: 1.5 gives 255, and 0.5 gives 127.5,
    // rounded up to 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {level(c.r), level(c.g), level(c.b)};
}

int MaxChannelDifference(const Rgb& a, const Rgb& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

FrameImage FrameImage::Read(GLenum buffer, int width, int height) {
  FrameImage image;
  image.width_ = width;
  image.height_ = height;
  image.rgba_.resize(static_cast<size_t>(width) * height * 4);
  // The read buffer and the pack alignment stay set in the context afterwards.
  glReadBuffer(buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba_.data());
  return image;
}

FrameImage FrameImage::FromPicture(const Image& picture) {
  FrameImage image;
  image.width_ = picture.width;
  image.height_ = picture.height;
  image.rgba_.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* from =
          &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * picture.channels];
      // Picture rows run from the top, so row 0 of a 48-row picture is stored as row 47.
      uint8_t* to =
          &image.rgba_[(static_cast<size_t>(picture.height - 1 - y) * picture.width + x) * 4];
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      // A fourth channel in the picture is ignored. operator== compares alpha too, so a frame from
      // Read equals this one only if its alpha is 255 throughout; Compare looks at colour alone.
      to[3] = 0xff;
    }
  }
  return image;
}

FrameDifference FrameImage::Compare(const FrameImage& a, const FrameImage& b) {
  FrameDifference worst;
  for (int y = 0; y < a.height_; ++y) {
    for (int x = 0; x < a.width_; ++x) {
      const int level = MaxChannelDifference(a.At(x, y), b.At(x, y));
      // Only a larger difference replaces the worst, so of equal ones the first from the top left
      // is named; equal frames leave level 0.
      if (level > worst.level) worst = {level, x, y};
    }
  }
  return worst;
}

Rgb FrameImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside the frame";
    // No stored channel is negative, so this colour never equals a real pixel.
    return {-1, -1, -1};
  }
  const uint8_t* p = &rgba_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0], p[1], p[2]};
}

}  // namespace velmoran
