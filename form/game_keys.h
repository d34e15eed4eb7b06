// SPDX-License-Identifier: MIT
// The keys the game asks the key state about, by what they do. Escape and
// the two arrows are the game's own; the cursor keys let the board, the
// restart text and the window symbols be played without a pointer.
#pragma once

#include "platform/runtime/virtual_key.h"

namespace velmoran {

constexpr int kCloseKey = kVkEscape;
constexpr int kCameraLeftKey = kVkLeft;
constexpr int kCameraRightKey = kVkRight;

// W, A, S and D move the cursor one cell back, left, forward and right as
// the board is seen; Space and Return act where it stands.
constexpr int kCursorBackKey = 'W';
constexpr int kCursorLeftKey = 'A';
constexpr int kCursorFrontKey = 'S';
constexpr int kCursorRightKey = 'D';
constexpr int kCursorActKeys[] = {kVkSpace, kVkReturn};

}  // namespace velmoran
