// SPDX-License-Identifier: MIT
// The words a screen reader says about the board: a colour code's name, a
// cell (its column is the X index, its row the Z index, row 1 at the back),
// and a ball on its cell.
#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

// "red", "yellow", "blue", "cyan", "magenta", "green", "white", "olive"
// for the codes 1..8; "" for any other.
std::string ColourName(int32_t code);

// "column 4, row 7".
std::string CellWords(uint8_t x, uint8_t z);

// "red ball at column 4, row 7".
std::string BallWords(int32_t code, uint8_t x, uint8_t z);

}  // namespace velmoran
