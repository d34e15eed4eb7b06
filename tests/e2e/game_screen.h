// SPDX-License-Identifier: MIT
// What the end-to-end tests share about the game on the screen: the binary
// under test and its limits, whether the view has drawn, clicking through
// xdotool, and reading a wait status.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <utility>

#include "platform/image/image.h"
#include "x_watch.h"

namespace velmoran {

constexpr char kBinary[] = VELMORAN_BINARY;
constexpr Seconds kStartLimit{60};
constexpr Seconds kExitLimit{30};
// How long a test waits for the screen to show the outcome of one step (a
// first frame, a click, a minimize). A passing test never waits it out, so
// it is generous: a loaded two-core machine running Wine is slow.
constexpr Seconds kStepLimit{60};

// Whether the view has drawn its first frame: its corner shows the
// background colour.
bool ShowsTheScene(const Image& shot);

// Runs a shell command (xdotool, say); a status other than 0 throws
// std::runtime_error naming the command, which fails the test.
void RunTool(const std::string& command);

// A left click at `at`, in the window's pixels.
void Click(Window window, std::pair<int, int> at);

bool ExitedWith(int status, int code);

}  // namespace velmoran
