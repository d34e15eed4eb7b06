// SPDX-License-Identifier: MIT
// Where the system takes no icons from a window beyond SDL's (a web page
// names its icon itself, its favicon, and a canvas carries none): nothing to
// offer.
#include "platform/window/window_icons.h"

namespace velmoran {

void OfferSystemIcons(SDL_Window* /*window*/, const std::vector<Image>& /*icons*/) {}

}  // namespace velmoran
