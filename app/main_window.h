// SPDX-License-Identifier: MIT
// The main form's window MainForm: borderless, client area 582 x 431 logical
// pixels centred on the screen, caption "Velmoran", the program's icon, and
// OpenGL for the 3D view that fills it, drawn at the display's full
// resolution. Once the view is gone the window shows the form's bevel, a
// sunken frame round the client area, which the view covered until then.
#pragma once

#include "platform/window/sdl_window.h"

namespace velmoran {

class MainWindow {
 public:
  // Creates the window, hidden, with the attributes the GL viewer needs.
  // Throws std::runtime_error when the window cannot be created.
  MainWindow();

  SdlWindow& Window() { return window_; }

  // Paints the bevel on the form's face. REQUIRES: no GL context on the
  // window any more (the view has been destroyed).
  void PaintBevel();

 private:
  SdlWindow window_;
};

}  // namespace velmoran
