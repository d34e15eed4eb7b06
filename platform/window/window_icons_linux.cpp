// SPDX-License-Identifier: MIT
// Several icon sizes on an X11 window, through the window's X11 handles.
#include <SDL_syswm.h>

#include "platform/window/window_icons.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace velmoran {

void OfferSystemIcons(SDL_Window* window, const std::vector<Image>& icons) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  // Per picture: width, height, then ARGB pixels, one per long (the X
  // library's format for 32-bit properties).
  std::vector<unsigned long> data;
  for (const Image& icon : icons) {
    data.push_back(static_cast<unsigned long>(icon.width));
    data.push_back(static_cast<unsigned long>(icon.height));
    for (std::size_t i = 0; i < icon.pixels.size(); i += 4) {
      const std::uint8_t* p = &icon.pixels[i];
      data.push_back(static_cast<unsigned long>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  Display* display = info.info.x11.display;
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XFlush(display);
#else
  (void)window;
  (void)icons;
#endif
}

}  // namespace velmoran
