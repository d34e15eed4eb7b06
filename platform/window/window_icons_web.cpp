// SPDX-License-Identifier: MIT
// Icons on a web page: the page names its icon itself (its favicon), and a
// canvas carries none.
#include "platform/window/window_icons.h"

namespace velmoran {

void OfferSystemIcons(SDL_Window* /*window*/, const std::vector<Image>& /*icons*/) {}

}  // namespace velmoran
