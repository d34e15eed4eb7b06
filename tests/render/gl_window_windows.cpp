// SPDX-License-Identifier: MIT
// What the screen shows of a test's window, read through GDI.
#include <gtest/gtest.h>

#include "gl_window.h"

// Last: windows.h defines macros that clash with other headers.
#include <SDL_syswm.h>
#include <windows.h>

namespace velmoran {

FrameImage FrameImage::ReadWindow(SDL_Window* window) {
  FrameImage image;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) {
    ADD_FAILURE() << "not a Windows window";
    return image;
  }
  SDL_GetWindowSize(window, &image.width_, &image.height_);
  HWND hwnd = info.info.win.window;
  GdiFlush();
  // The screen's pixels where the window's client area lies.
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = image.width_;
  format.bmiHeader.biHeight = image.height_;  // rows from the bottom, as GL reads them
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  const bool copied =
      BitBlt(memory, 0, 0, image.width_, image.height_, screen, origin.x, origin.y, SRCCOPY) != 0;
  GdiFlush();
  if (copied) {
    const auto* bgra = static_cast<const uint8_t*>(bits);
    image.rgba_.resize(static_cast<size_t>(image.width_) * image.height_ * 4);
    for (size_t i = 0; i < image.rgba_.size(); i += 4) {
      image.rgba_[i] = bgra[i + 2];
      image.rgba_[i + 1] = bgra[i + 1];
      image.rgba_[i + 2] = bgra[i];
      image.rgba_[i + 3] = 0xff;
    }
  } else {
    ADD_FAILURE() << "BitBlt failed";
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

}  // namespace velmoran
