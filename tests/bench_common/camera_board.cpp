// SPDX-License-Identifier: MIT
#include "camera_board.h"

namespace velmoran {

std::vector<BoardCell> CameraBoard() {
  std::vector<BoardCell> cells;
  for (int i = 0; i < 100; ++i) {
    // Modulo 7 the colour steps by 1 along a row, 4 down a column and 5 or 3 along the diagonals,
    // so no two neighbours match.
    cells.push_back(
        {static_cast<uint8_t>(1 + i / 10), static_cast<uint8_t>(1 + i % 10), 1 + (i + i / 10) % 7});
  }
  return cells;
}

// Right for ticks 0 to 59, then Left for 120 and Right for 120 in turn, which centres the sweep on
// the start.
bool CameraMovesRight(long tick) {
  return (tick / kCameraSweepTicks + 1) % 4 < 2;
}

}  // namespace velmoran
