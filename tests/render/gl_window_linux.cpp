// SPDX-License-Identifier: MIT
// What the X server shows of a test's window.
#include <gtest/gtest.h>

#include "gl_window.h"

// Last: Xlib defines macros (None, Bool, ...) that clash with other headers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace velmoran {

// Copies what the X server holds for an SDL window into a FrameImage, with no GL context involved.
// The pixels go into the same bottom-first RGBA rows that FrameImage::Read fills, so At and
// Compare work on both alike. On failure the test is marked failed and the image comes back with
// no pixels, which Empty() shows.
FrameImage FrameImage::ReadWindow(SDL_Window* window) {
  FrameImage image;
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in `info`, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    ADD_FAILURE() << "not an X11 window";
    return image;
  }
  SDL_GetWindowSize(window, &image.width_, &image.height_);
  Display* display = info.info.x11.display;
  // Waits until the server has handled the requests already sent on this connection, so the image
  // includes them.
  XSync(display, False);
  // X raises an error if a part of the area lies off the screen.
  XImage* x_image = XGetImage(display, info.info.x11.window, 0, 0, image.width_, image.height_,
                              AllPlanes, ZPixmap);
  if (x_image == nullptr) {
    ADD_FAILURE() << "XGetImage failed";
    return image;
  }
  image.rgba_.resize(static_cast<size_t>(image.width_) * image.height_ * 4);
  for (int y = 0; y < image.height_; ++y) {
    for (int x = 0; x < image.width_; ++x) {
      // XGetPixel takes care of the image's byte order. The shifts below expect red in the highest
      // of three bytes: 0x336699 gives 0x33, 0x66, 0x99.
      const unsigned long pixel = XGetPixel(x_image, x, y);
      uint8_t* p =
          &image.rgba_[(static_cast<size_t>(image.height_ - 1 - y) * image.width_ + x) * 4];
      p[0] = (pixel >> 16) & 0xff;
      p[1] = (pixel >> 8) & 0xff;
      p[2] = pixel & 0xff;
      p[3] = 0xff;
    }
  }
  // Frees the pixel data along with the structure, so it comes after the copy.
  XDestroyImage(x_image);
  return image;
}

}  // namespace velmoran
