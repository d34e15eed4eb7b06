// SPDX-License-Identifier: MIT
// The main window, its icon and its bevel.
#include "app/main_window.h"

#include <iostream>

#include "app/form_face.h"
#include "assets/built_in_pictures.h"
#include "platform/image/xpm.h"
#include "platform/render/gl_viewer.h"
#include "platform/window/image_surface.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

// The toolkit's colours of a lowered frame bevel.
constexpr SDL_Color kShadowColor{160, 160, 160, 255};
constexpr SDL_Color kHighlightColor{255, 255, 255, 255};

SdlWindow CreateGlWindow() {
  // The window's visual is chosen when it is created, so the view's context
  // attributes must be known before.
  SetGlViewerAttributes();
  return SdlWindow("Velmoran", kMainFormWidth, kMainFormHeight,
                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
}

void FillRect(SDL_Surface& target, int x, int y, int w, int h, SDL_Color color) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(&target, &rect, SDL_MapRGB(target.format, color.r, color.g, color.b));
}

// A rectangle outline one pixel wide.
void Outline(SDL_Surface& target, int x, int y, int w, int h, SDL_Color color) {
  FillRect(target, x, y, w, 1, color);
  FillRect(target, x, y, 1, h, color);
  FillRect(target, x, y + h - 1, w, 1, color);
  FillRect(target, x + w - 1, y, 1, h, color);
}

}  // namespace

MainWindow::MainWindow() : window_(CreateGlWindow()) {
  if (!window_.SetIcons({ParseXpm(IconXpm16()), ParseXpm(IconXpm32())})) {
    std::cerr << "The window icon cannot be set: " << SDL_GetError() << std::endl;
  }
}

void MainWindow::PaintBevel() {
  const bool painted = PaintWindowSurface(window_.Get(), [](SDL_Surface& target) {
    const int w = target.w;
    const int h = target.h;
    FillRect(target, 0, 0, w, h, kFormFaceColor);
    // An etched frame: a highlight line one pixel below and right of a
    // shadow line.
    Outline(target, 1, 1, w - 1, h - 1, kHighlightColor);
    Outline(target, 0, 0, w - 1, h - 1, kShadowColor);
  });
  if (!painted) std::cerr << "The main window cannot be painted: " << SDL_GetError() << std::endl;
}

}  // namespace velmoran
