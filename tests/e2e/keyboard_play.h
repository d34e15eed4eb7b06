// SPDX-License-Identifier: MIT
// A player without a pointer, shared by the X11 and the Wine end-to-end
// tests: the keyboard cursor (W, A, S, D; Space acts) takes the first three
// balls' one with a free neighbour there, then goes to the close symbol.
// Keys go through xdotool to the window with the keyboard focus.
#pragma once

#include <string>

#include "x_watch.h"

namespace velmoran {

// xdotool's names of the keys that take the cursor from cell (from_x,
// from_z) to cell (to_x, to_z).
std::string CursorKeys(int from_x, int from_z, int to_x, int to_z);

// In the drawn main window `main` with its first three balls: gives it the
// keyboard focus (a click where nothing is drawn), shows the cursor (it
// must appear on its first cell), selects a ball and moves it to a free
// neighbour by keys, waiting until the ball shows there and three new ones
// have grown; then acts on the close symbol. Returns what went wrong, or ""
// once the close has been asked for.
std::string PlayAMoveAndCloseByKeys(XWatch& x, Window main);

}  // namespace velmoran
