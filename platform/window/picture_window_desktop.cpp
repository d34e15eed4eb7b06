// SPDX-License-Identifier: MIT
// The picture window as an SDL window of its own.
#include "platform/window/image_surface.h"
#include "platform/window/picture_window.h"
#include "platform/window/sdl_window.h"

namespace velmoran {

struct PictureWindow::Parts {
  SdlWindow window;
  SDL_Color face;
};

// A picture window is no window to switch to: it stays out of the task bar
// and the window switcher.
PictureWindow::PictureWindow(const std::string& caption, int width, int height, SDL_Color face)
    : parts_(new Parts{SdlWindow(caption, width, height, SDL_WINDOW_SKIP_TASKBAR), face}) {}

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

bool PictureWindow::Paint(const Image& picture) {
  const SDL_Color face = parts_->face;
  return PaintWindowSurface(parts_->window.Get(), [&](SDL_Surface& target) {
    SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, face.r, face.g, face.b));
    if (picture.Empty()) return;
    // Natural size from the top-left corner; the blit cuts off what lies
    // beyond the window.
    const SurfacePtr surface = SurfaceOf(picture);
    if (surface != nullptr) SDL_BlitSurface(surface.get(), nullptr, &target, nullptr);
  });
}

}  // namespace velmoran
