// SPDX-License-Identifier: MIT
// The picture window as a canvas element of the page, centred over the view
// (the element that holds SDL's canvas). Painting waits until the browser
// has shown a frame with the picture, or for at most a tenth of a second
// where the page is in the background and draws no frames.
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

EM_JS(void, PutPictureElementPixels, (int handle, const unsigned char* rgba, int width, int height), {
  const element = Module.pictureWindows[handle];
  const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)),
                               width, height);
  element.getContext('2d').putImageData(pixels, 0, 0);
});

EM_ASYNC_JS(void, WaitForShownFrame, (), {
  await new Promise(resolve => {
    setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(resolve, 0));
  });
});
// clang-format on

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

bool PictureWindow::Paint(const Image& picture) {
  const int w = parts_->width, h = parts_->height;
  const SDL_Color face = parts_->face;
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool inside = x < picture.width && y < picture.height;
      const unsigned char* in =
          inside ? &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * picture.channels]
                 : nullptr;
      out[0] = inside ? in[0] : face.r;
      out[1] = inside ? in[1] : face.g;
      out[2] = inside ? in[2] : face.b;
      out[3] = 255;
    }
  }
  PutPictureElementPixels(parts_->handle, rgba.data(), w, h);
  WaitForShownFrame();
  return true;
}

}  // namespace velmoran
