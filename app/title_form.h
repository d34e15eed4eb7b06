// SPDX-License-Identifier: MIT
// The splash window TitleForm: borderless, client area 390 x 138, centred,
// showing the built-in picture whole (it has the window's size), drawn for
// the density of the window's pixels (platform/window/picture_window.h): as
// it is at 96 dots per inch, above that from the rendition of twice the
// size, scaled down where the density is less. It lives only during
// start-up and paints without OpenGL.
#pragma once

#include <vector>

#include "platform/image/renditions.h"
#include "platform/window/picture_window.h"

namespace velmoran {

class TTitleForm {
 public:
  // Creates the window, hidden, and decodes the picture (without a rendition
  // that is bad, the reason on stderr).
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
  std::vector<Rendition> Image1;  // the image control's picture
};

}  // namespace velmoran
