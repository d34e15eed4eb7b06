// SPDX-License-Identifier: MIT
// What the tools that render the game's pictures (the splash, the
// screenshot) share: balls placed on the stored layout's board, one frame of
// the scene drawn by the game's renderer on a hidden window, averaged down,
// written to a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "scene/main_form_layout.h"

namespace velmoran {

struct BallPlacement {
  uint8_t x, z, code;  // cell indices 1..10, colour code 1..7
};

// Adds a grown ball at rest on each cell, named and coloured as the game's.
void AddBalls(const MainFormLayout& layout, const std::vector<BallPlacement>& balls);

// Draws one frame of `layout` at `width` x `height` times `supersample` on a
// hidden window and returns it averaged down: each supersample x supersample
// block becomes one RGB pixel of a top-down picture of width x height.
// REQUIRES: SDL video has started. Throws std::runtime_error when no window
// or GL context can be made.
Image DrawPicture(const MainFormLayout& layout, int width, int height, int supersample);

// Throws std::runtime_error when the file cannot be written.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Starts SDL video, runs `render` with the tool's one argument, the output
// path, and returns the tool's exit status: 2 for a wrong command line, 1
// when SDL or `render` fails (the reason on stderr).
int RunPictureTool(int argc, char** argv, const char* usage_output,
                   void (*render)(const std::string& path));

}  // namespace velmoran
