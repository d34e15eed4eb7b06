// SPDX-License-Identifier: MIT
// The box that shows a report to the player: a system message box on the
// desktop, the page's own report on the web (a browser's alert box would stop
// the page and says nothing a player understands).
#pragma once

#include <string>

namespace velmoran {

// Shows `message` under `title` and returns once the player has seen it
// where the system waits for that (a desktop's box), at once elsewhere.
// Where no box can be shown (no display, no dialog helper) nothing is shown.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace velmoran
