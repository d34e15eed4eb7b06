// SPDX-License-Identifier: MIT
// The window's small and big icons on Windows, from the program's own icon
// resource: SDL sets one picture for both, scaled; the resource has each
// size drawn for itself.
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/window/icon_resource.h"
#include "platform/window/window_icons.h"

namespace velmoran {

void OfferSystemIcons(SDL_Window* window, const std::vector<Image>& /*icons*/) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WINDOWS) return;
  HWND hwnd = info.info.win.window;
  // The sizes the window's monitor asks for, so that the icons stay sharp
  // at every scaling.
  const UINT dpi = GetDpiForWindow(hwnd);
  const struct {
    WPARAM which;
    int width_metric, height_metric;
  } kinds[] = {{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}, {ICON_BIG, SM_CXICON, SM_CYICON}};
  for (const auto& kind : kinds) {
    // Shared icons belong to the system, which releases them with the program.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VELMORAN_ICON_RESOURCE),
                             IMAGE_ICON, GetSystemMetricsForDpi(kind.width_metric, dpi),
                             GetSystemMetricsForDpi(kind.height_metric, dpi), LR_SHARED);
    if (icon != nullptr) {
      SendMessageW(hwnd, WM_SETICON, kind.which, reinterpret_cast<LPARAM>(icon));
    }
  }
}

}  // namespace velmoran
