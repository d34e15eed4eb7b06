// SPDX-License-Identifier: MIT
// The test's view of its sway session: the windows sway shows and where,
// commands through swaymsg, and pictures of the screen through grim.
#pragma once

#include <string>
#include <vector>

#include "platform/image/image.h"

namespace velmoran {

struct SwayRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct SwayWindow {
  std::string name;       // the title
  std::string workspace;  // "__i3_scratch" while in the scratchpad
  bool floating = false;
  SwayRect rect;  // on the screen, in logical pixels
};

// Runs swaymsg with `arguments` (shell words); returns what it printed.
// Throws std::runtime_error when it fails.
std::string SwayMsg(const std::string& arguments);

// Every window of the session, read from sway's tree.
std::vector<SwayWindow> SwayWindows();

// The window titled `name`, or nullptr.
const SwayWindow* Named(const std::vector<SwayWindow>& windows, const std::string& name);

// The size of the session's output, in logical pixels.
SwayRect OutputRect();

// What the screen shows in `rect`, as RGB. Throws std::runtime_error when
// grim fails.
Image Screenshot(const SwayRect& rect);

}  // namespace velmoran
