// SPDX-License-Identifier: MIT
// The borderless, centred SDL window.
#include "platform/window/sdl_window.h"

#include <stdexcept>

#include "platform/window/image_surface.h"
#include "platform/window/sdl_video.h"
#include "platform/window/window_icons.h"

namespace velmoran {
namespace {

// A window on Wayland asks for the output's density: without it the
// compositor gets a buffer of the window's logical size and stretches it.
// SDL keeps a window surface there at the logical size, and its renderer
// scales it to the window's pixels. Elsewhere the flag stays with the
// windows that ask for it (the OpenGL view).
std::uint32_t DensityFlags() {
  return VideoDriverIs("wayland") ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& caption, int width, int height, std::uint32_t extra_flags)
    : window_(SDL_CreateWindow(
          caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
          SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | DensityFlags() | extra_flags)),
      id_(0) {
  if (window_ == nullptr) {
    throw std::runtime_error("Cannot create the window \"" + caption + "\": " + SDL_GetError());
  }
  id_ = SDL_GetWindowID(window_);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
}

bool SdlWindow::SetIcons(const std::vector<Image>& icons) {
  const SurfacePtr surface = SurfaceOf(icons.back());
  if (surface == nullptr) return false;
  SDL_SetWindowIcon(window_, surface.get());
  OfferSystemIcons(window_, icons);
  return true;
}

}  // namespace velmoran
