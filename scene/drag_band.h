// SPDX-License-Identifier: MIT
// The empty band along the top of the main window's view, above the caption
// "Points :" and the score and left of the two window-command symbols: no
// object of the scene lies there as the stored camera sees it, so a drag
// that starts there moves the borderless window instead of clicking.
#pragma once

namespace velmoran {

// The band in logical pixels from the view's top-left corner: x in
// [0, kDragBandRight), y in [0, kDragBandBottom). The caption and the score
// begin about 17 pixels below it, the minimize symbol's sweep about 15
// pixels right of it.
constexpr int kDragBandRight = 480;
constexpr int kDragBandBottom = 60;

bool InDragBand(int x, int y);

}  // namespace velmoran
