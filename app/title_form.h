// SPDX-License-Identifier: MIT
// The splash window TitleForm: borderless, client area 390 x 138, centred,
// showing the built-in picture at its natural size from the top-left corner
// (a 391-pixel-wide picture loses its last column). It lives only during
// start-up and paints without OpenGL.
#pragma once

#include "platform/image/image.h"
#include "platform/window/picture_window.h"

namespace velmoran {

class TTitleForm {
 public:
  // Creates the window, hidden, and decodes the picture (without it when
  // the picture is bad, the reason on stderr).
  // Throws std::runtime_error when the window cannot be created.
  TTitleForm();

  PictureWindow& Window() { return window_; }

  // Shows the window and paints it at once: when this returns, the picture
  // is on the screen.
  void ShowAndPaint();
  // Paints the picture again (after the window was exposed).
  void Paint();

 private:
  PictureWindow window_;
  Image Image1;
};

}  // namespace velmoran
