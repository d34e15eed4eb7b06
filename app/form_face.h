// SPDX-License-Identifier: MIT
// The colour of a form where no control covers it: the toolkit's button
// face, shared by the splash (beside its picture) and the main window (inside
// its bevel).
#pragma once

#include <SDL.h>

namespace velmoran {

constexpr SDL_Color kFormFaceColor{240, 240, 240, 255};

}  // namespace velmoran
