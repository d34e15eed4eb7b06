// SPDX-License-Identifier: MIT
// The colour table of the balls: a colour code to a 32-bit window-system
// colour (red in the low byte, then green, then blue), and that value to a
// material colour.
#pragma once

#include <cstdint>

#include "platform/scene/vec.h"

namespace velmoran {

// Codes a new ball draws from, 1..kBallColours; code 8 is in the table only.
constexpr uint8_t kBallColours = 7;

// The colour of `code` 1..8 (1 red, 2 yellow, 3 blue, 4 aqua, 5 fuchsia,
// 6 lime, 7 white, 8 olive); 0 (black) for any other code.
uint32_t ColorOf(uint8_t code);

// A material colour from a 32-bit colour value: red/255, green/255, blue/255,
// alpha 1.
Color4 DiffuseOf(uint32_t value);

}  // namespace velmoran
