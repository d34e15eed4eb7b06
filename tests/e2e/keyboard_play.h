// SPDX-License-Identifier: MIT
// A player without a pointer, shared by the X11, Wayland and Wine end-to-end
// tests: the keyboard cursor (W, A, S, D; Space acts) moves one of the first
// three balls to a free neighbour, then goes to the close symbol.
#pragma once

#include <string>

#include "x_watch.h"

namespace velmoran {

// The keys of a move by the keyboard cursor in a game where it has not been
// shown yet: "d" (which shows it on its first cell), the way to the ball
// on (from_x, from_z), " " (Space: select), the way to (to_x, to_z), " "
// (the move). One character a key: 'w', 'a', 's', 'd' or ' '.
std::string KeysOfMove(int from_x, int from_z, int to_x, int to_z);

// The keys from a cell in row z to the close symbol, and Space on it.
std::string KeysToClose(int z);

// In the drawn main window `main` with its first three balls, through
// xdotool: gives it the keyboard focus (a click where nothing is drawn),
// shows the cursor (it must appear on its first cell), selects a ball and
// moves it to a free neighbour, waiting until the ball shows there and
// three new ones have grown; then acts on the close symbol. Returns what
// went wrong, or "" once the close has been asked for.
std::string PlayAMoveAndCloseByKeys(XWatch& x, Window main);

}  // namespace velmoran
