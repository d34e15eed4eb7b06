// SPDX-License-Identifier: MIT
// A top-level SDL window without a frame, centred on the screen and created
// hidden: what a borderless, screen-centred form of the toolkit is here.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace velmoran {

class SdlWindow {
 public:
  // `width` x `height` is the client area in logical pixels; `extra_flags`
  // are added to borderless and hidden (SDL_WINDOW_OPENGL, say). Where the
  // desktop places windows itself (Wayland) it decides where the window goes.
  // REQUIRES: SDL video has started (SdlVideo).
  // Throws std::runtime_error with SDL's message when there is no window.
  SdlWindow(const std::string& caption, int width, int height, std::uint32_t extra_flags);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Get() const { return window_; }
  // The id that SDL's window events carry.
  std::uint32_t Id() const { return id_; }

  // On X11 both return once the server has mapped or unmapped the window.
  void Show();
  void Hide();

  // Sets the picture of the window and of its task-bar entry from `icons`,
  // one RGBA picture per size, largest last. SDL takes one picture, the
  // largest; on X11 every size is offered as well, so that a panel can show
  // the small one unscaled. A desktop that takes icons only from the desktop
  // entry (Wayland) ignores them. Returns false with SDL_GetError() set when
  // SDL refuses the picture.
  // REQUIRES: `icons` is not empty; every picture has 4 channels.
  bool SetIcons(const std::vector<Image>& icons);

 private:
  SDL_Window* window_;
  std::uint32_t id_;
};

}  // namespace velmoran
