// SPDX-License-Identifier: MIT
// A borderless window centred on the screen that shows one picture at its
// natural size in logical pixels from its top-left corner, cut off where the
// window ends, on a plain face colour, kept out of the task bar. The picture
// comes in renditions for several pixel densities: the window draws the one
// made for the density of the surface it paints (platform/image/renditions.h),
// scaled smoothly to its pixels where none is made for it exactly. On
// Wayland SDL keeps that surface at the logical size and stretches it to the
// window's pixels (image_surface.h): there the smallest rendition is drawn.
// On the desktop it is an SDL window painted through its surface; on a web
// page, where every SDL window shares the one canvas of the view, it is a
// picture element of its own laid over the view's centre.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/renditions.h"

namespace velmoran {

class PictureWindow {
 public:
  // Creates the window, hidden, with a client area of `width` x `height`
  // logical pixels. Throws std::runtime_error when it cannot be created.
  PictureWindow(const std::string& caption, int width, int height, SDL_Color face);
  ~PictureWindow();
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  // The id that SDL's window events carry; 0 where it has no SDL window.
  std::uint32_t Id() const;
  void Show();
  void Hide();
  // Paints the face and the rendition of `picture` for the window's density
  // (RGB or RGBA; none when there is none) and puts the result on the
  // screen at once, a synchronous update. Returns false, with SDL_GetError()
  // set, when the window cannot be painted.
  bool Paint(const std::vector<Rendition>& picture);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace velmoran
