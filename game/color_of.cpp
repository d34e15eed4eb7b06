// SPDX-License-Identifier: MIT
// The colour table.
#include "game/color_of.h"

#include <array>

namespace velmoran {

namespace {

constexpr std::array<uint32_t, 8> kColourTable = {
    0x0000FF,  // 1 red
    0x00FFFF,  // 2 yellow
    0xFF0000,  // 3 blue
    0xFFFF00,  // 4 aqua
    0xFF00FF,  // 5 fuchsia
    0x00FF00,  // 6 lime
    0xFFFFFF,  // 7 white
    0x008080,  // 8 olive, never drawn
};

float Channel(uint32_t value, int shift) {
  return static_cast<float>((value >> shift) & 0xFF) / 255.0f;
}

}  // namespace

uint32_t ColorOf(uint8_t code) {
  if (code < 1 || code > kColourTable.size()) return 0;
  return kColourTable[code - 1];
}

Color4 DiffuseOf(uint32_t value) {
  return {Channel(value, 0), Channel(value, 8), Channel(value, 16), 1.0f};
}

}  // namespace velmoran
