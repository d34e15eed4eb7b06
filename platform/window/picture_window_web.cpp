// SPDX-License-Identifier: MIT
// The picture window as a canvas element of the page, centred over the view
// (the element that holds SDL's canvas), drawn at the screen's pixels (the
// page's device pixel ratio). Painting waits until the browser has shown a
// frame with the picture, or for at most a tenth of a second where the page
// is in the background and draws no frames.
#include <emscripten.h>

#include <vector>

#include "platform/window/picture_window.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(int, CreatePictureElement, (int width, int height, const char* label), {
  const element = document.createElement('canvas');
  const view = Module.canvas.parentElement;
  element.width = width;
  element.height = height;
  element.setAttribute('aria-label', UTF8ToString(label));
  element.setAttribute('role', 'img');
  // Centred as a desktop centres a window, on whole pixels.
  Object.assign(element.style, {position: 'absolute', display: 'none',
                                left: Math.floor((view.clientWidth - width) / 2) + 'px',
                                top: Math.floor((view.clientHeight - height) / 2) + 'px',
                                width: width + 'px', height: height + 'px'});
  view.appendChild(element);
  Module.pictureWindows = Module.pictureWindows || [];
  Module.pictureWindows.push(element);
  return Module.pictureWindows.length - 1;
});

EM_JS(void, RemovePictureElement, (int handle), {
  Module.pictureWindows[handle].remove();
  Module.pictureWindows[handle] = null;
});

EM_JS(void, ShowPictureElement, (int handle, int shown), {
  Module.pictureWindows[handle].style.display = shown ? 'block' : 'none';
});

// Gives the element as many pixels as the screen has under it, and returns
// how many it has across.
EM_JS(int, FitPictureElementToTheScreen, (int handle, int width, int height), {
  const element = Module.pictureWindows[handle];
  element.width = Math.round(width * devicePixelRatio);
  element.height = Math.round(height * devicePixelRatio);
  return element.width;
});

// Fills the element with the face colour, then draws the picture of
// `width` x `height` RGBA pixels from its top-left corner at
// `drawn_width` x `drawn_height`, smoothly where that is another size.
EM_JS(void, PaintPictureElement, (int handle, int red, int green, int blue,
                                  const unsigned char* rgba, int width, int height,
                                  int drawn_width, int drawn_height), {
  const element = Module.pictureWindows[handle];
  const context = element.getContext('2d');
  context.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
  context.fillRect(0, 0, element.width, element.height);
  if (width === 0 || height === 0) return;
  const picture = document.createElement('canvas');
  picture.width = width;
  picture.height = height;
  picture.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)),
                    width, height), 0, 0);
  context.imageSmoothingQuality = 'high';
  context.drawImage(picture, 0, 0, drawn_width, drawn_height);
});

EM_ASYNC_JS(void, WaitForShownFrame, (), {
  await new Promise(resolve => {
    setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });
});
// clang-format on

// An opaque RGBA copy of `picture` (RGB or RGBA), as canvas pixels are.
std::vector<unsigned char> OpaqueRgba(const Image& picture) {
  std::vector<unsigned char> rgba;
  rgba.reserve(static_cast<size_t>(picture.width) * picture.height * 4);
  for (size_t at = 0; at < picture.pixels.size(); at += picture.channels) {
    rgba.insert(rgba.end(), &picture.pixels[at], &picture.pixels[at + 3]);
    rgba.push_back(255);
  }
  return rgba;
}

}  // namespace

struct PictureWindow::Parts {
  int handle;
  int width;
  int height;
  SDL_Color face;
};

PictureWindow::PictureWindow(const std::string& caption, int width, int height, SDL_Color face)
    : parts_(new Parts{CreatePictureElement(width, height, caption.c_str()), width, height, face}) {
}

PictureWindow::~PictureWindow() {
  RemovePictureElement(parts_->handle);
}

std::uint32_t PictureWindow::Id() const {
  return 0;
}

void PictureWindow::Show() {
  ShowPictureElement(parts_->handle, 1);
}

void PictureWindow::Hide() {
  ShowPictureElement(parts_->handle, 0);
}

bool PictureWindow::Paint(const std::vector<Rendition>& picture) {
  const Parts& parts = *parts_;
  const int pixels_across = FitPictureElementToTheScreen(parts.handle, parts.width, parts.height);
  const ChosenRendition chosen = ChooseRendition(picture, parts.width, pixels_across);
  const Image none;
  const Image& image = chosen.image != nullptr ? *chosen.image : none;
  const std::vector<unsigned char> rgba = OpaqueRgba(image);
  PaintPictureElement(parts.handle, parts.face.r, parts.face.g, parts.face.b, rgba.data(),
                      image.width, image.height, chosen.width, chosen.height);
  WaitForShownFrame();
  return true;
}

}  // namespace velmoran
