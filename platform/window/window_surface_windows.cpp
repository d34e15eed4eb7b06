// SPDX-License-Identifier: MIT
// Painting a Windows window through GDI, at its full resolution. SDL's own
// window surface has the window's size in logical pixels: above 96 dots per
// inch it would cover only the top-left part of the client area. Here the
// surface has the client area's size in physical pixels, and goes to the
// window's device context at once.
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/window/image_surface.h"

namespace velmoran {

bool PaintWindowSurface(SDL_Window* window, const std::function<void(SDL_Surface&)>& draw) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WINDOWS) {
    return false;
  }
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  // Blue, green, red and a spare byte per pixel, rows one after the other:
  // the layout of a 32-bit top-down device-independent bitmap.
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  if (surface == nullptr) return false;
  draw(*surface);

  BITMAPINFO bitmap{};
  bitmap.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bitmap.bmiHeader.biWidth = width;
  bitmap.bmiHeader.biHeight = -height;  // top-down
  bitmap.bmiHeader.biPlanes = 1;
  bitmap.bmiHeader.biBitCount = 32;
  bitmap.bmiHeader.biCompression = BI_RGB;
  HWND hwnd = info.info.win.window;
  HDC dc = GetDC(hwnd);
  const int rows = SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, surface->pixels,
                                     &bitmap, DIB_RGB_COLORS);
  GdiFlush();
  ReleaseDC(hwnd, dc);
  if (rows == 0) {
    SDL_SetError("GDI cannot draw on the window");
    return false;
  }
  return true;
}

}  // namespace velmoran
