// SPDX-License-Identifier: MIT
// The camera figure's board and key, shared by the game's benchmark and its
// floor so that both show the same: a near-full board whose colours never
// make five in a row, and the camera swept to and fro by a held arrow.
#pragma once

#include <cstdint>
#include <vector>

namespace velmoran {

constexpr int kCameraBalls = 95;
// Ticks the camera key is held one way before the other is held: the
// camera sweeps 6 units to and fro around where it starts.
constexpr long kCameraSweepTicks = 60;

struct BoardCell {
  uint8_t x, z;  // 1 .. 10
  int code;      // colour, 1 .. 7
};

// Every cell of the board, row by row, with colours in turn so that no five
// in a row share one; the figure fills the first kCameraBalls free ones.
std::vector<BoardCell> CameraBoard();

// Whether the Right arrow (else the Left) is held at tick `tick`.
bool CameraMovesRight(long tick);

}  // namespace velmoran
