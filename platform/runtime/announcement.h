// SPDX-License-Identifier: MIT
// What a screen reader says for the program: on the page, a polite live
// region; on the desktop nothing yet, as no system seam reaches one there.
#pragma once

#include <string>

namespace velmoran {

// Hands `text` to the screen reader, to be said after what it is saying.
void Announce(const std::string& text);

}  // namespace velmoran
