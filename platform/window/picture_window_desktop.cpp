// SPDX-License-Identifier: MIT
// The picture window as an SDL window of its own, painted through its
// surface at the window's pixel density.
#include "platform/window/image_surface.h"
#include "platform/window/picture_window.h"
#include "platform/window/sdl_window.h"

namespace velmoran {
namespace {

// The chosen rendition on `target` from the top-left corner, the blit
// cutting off what lies beyond. A size other than the rendition's own scales
// it smoothly (bilinear), which SDL does between two surfaces of one 32-bit
// format; the alpha of that format keeps an RGBA picture's transparency.
void DrawPicture(const ChosenRendition& chosen, SDL_Surface& target) {
  const Image& picture = *chosen.image;
  const int scaled_width = chosen.width, scaled_height = chosen.height;
  const SurfacePtr source = SurfaceOf(picture);
  if (source == nullptr) return;
  if (scaled_width == picture.width && scaled_height == picture.height) {
    SDL_BlitSurface(source.get(), nullptr, &target, nullptr);
    return;
  }
  const SurfacePtr unscaled(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const SurfacePtr scaled(
      SDL_CreateRGBSurfaceWithFormat(0, scaled_width, scaled_height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (unscaled == nullptr || scaled == nullptr ||
      SDL_SoftStretchLinear(unscaled.get(), nullptr, scaled.get(), nullptr) != 0) {
    return;
  }
  SDL_BlitSurface(scaled.get(), nullptr, &target, nullptr);
}

}  // namespace

struct PictureWindow::Parts {
  SdlWindow window;
  int width;  // in logical pixels
  SDL_Color face;
};

// A picture window is no window to switch to: it stays out of the task bar
// and the window switcher.
PictureWindow::PictureWindow(const std::string& caption, int width, int height, SDL_Color face)
    : parts_(new Parts{SdlWindow(caption, width, height, SDL_WINDOW_SKIP_TASKBAR), width, face}) {}

PictureWindow::~PictureWindow() = default;

std::uint32_t PictureWindow::Id() const {
  return parts_->window.Id();
}

void PictureWindow::Show() {
  parts_->window.Show();
}

void PictureWindow::Hide() {
  parts_->window.Hide();
}

// The window's density is that of its surface: more pixels than the window
// has logical ones on a high-density display.
bool PictureWindow::Paint(const std::vector<Rendition>& picture) {
  const Parts& parts = *parts_;
  return PaintWindowSurface(parts.window.Get(), [&](SDL_Surface& target) {
    SDL_FillRect(&target, nullptr,
                 SDL_MapRGB(target.format, parts.face.r, parts.face.g, parts.face.b));
    const ChosenRendition chosen = ChooseRendition(picture, parts.width, target.w);
    if (chosen.image != nullptr) DrawPicture(chosen, target);
  });
}

}  // namespace velmoran
