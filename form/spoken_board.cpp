// SPDX-License-Identifier: MIT
// The names follow the colours as a player sees them (the table's aqua,
// fuchsia and lime read as cyan, magenta and green).
#include "form/spoken_board.h"

#include <array>

namespace velmoran {

std::string ColourName(int32_t code) {
  static const std::array<const char*, 8> kNames = {"red",     "yellow", "blue",  "cyan",
                                                    "magenta", "green",  "white", "olive"};
  if (code < 1 || code > static_cast<int32_t>(kNames.size())) return "";
  return kNames[code - 1];
}

std::string CellWords(uint8_t x, uint8_t z) {
  return "column " + std::to_string(x) + ", row " + std::to_string(z);
}

std::string BallWords(int32_t code, uint8_t x, uint8_t z) {
  return ColourName(code) + " ball at " + CellWords(x, z);
}

}  // namespace velmoran
