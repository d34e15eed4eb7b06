// SPDX-License-Identifier: MIT
// Where the keyboard cursor stands: on a board cell, or on one of the
// controls above the board (the restart text while it is shown, the
// minimize and close symbols). Moving it is a pure function of where it
// stands; the form draws it, says it and acts on it (ui/keyboard_cursor.cpp).
#pragma once

#include <cstdint>

namespace velmoran {

enum class CursorSpot { kCell, kRestart, kMinimize, kClose };
// Back is away from the player (row 1 at the back), front towards them.
enum class CursorStep { kBack, kLeft, kFront, kRight };

struct CursorPlace {
  CursorSpot spot = CursorSpot::kCell;
  // The cell, kept while the cursor is on a control so that it comes back
  // there. 1..10 each.
  uint8_t x = 5;
  uint8_t z = 5;
};

// One step from `from`. On the board it moves cell by cell and stops at the
// left, right and front edges; back from row 1 it leaves the board for the
// restart text when it is shown, else for the minimize symbol. From the
// restart text back is the minimize symbol; left and right run between the
// two symbols; front from a symbol comes down to the restart text when it
// is shown, else to the cell it left. A step with nowhere to go stays.
CursorPlace StepCursor(CursorPlace from, CursorStep step, bool restart_shown);

}  // namespace velmoran
