// SPDX-License-Identifier: MIT
// Reading the balls off a picture of the main window: for every cell, the
// colour shown where a ball's centre would be, as the stored camera sees the
// board at 582 x 431.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/image/image.h"

namespace velmoran {

struct BallSeen {
  int x_index;
  int z_index;
  std::string colour;    // "red", "yellow", "blue", "aqua", "fuchsia", "lime", "white" or "unknown"
  int pixel_x, pixel_y;  // where the ball's centre shows
};

// The height of the board box's top face, where a click on a cell lands.
constexpr float kBoardTopHeight = 0.5f;

// The pixel that shows the point above the centre of cell (x_index,
// z_index) at `height`, as the stored camera sees it at 582 x 431.
std::pair<int, int> CellPixel(int x_index, int z_index, float height);

// Every cell whose ball centre shows neither the board, a grid line nor the
// background. REQUIRES: `shot` is the 582 x 431 client area, RGB.
std::vector<BallSeen> BallsInPicture(const Image& shot);

// How many pixels within `radius` of `centre` differ between two pictures.
int ChangedPixelsAround(const Image& a, const Image& b, std::pair<int, int> centre, int radius);

// "3 balls: red on 4,7 ...", for a failure's message.
std::string DescribeBalls(const std::vector<BallSeen>& balls);

// The ball seen on the cell, or nullptr.
const BallSeen* BallOn(const std::vector<BallSeen>& balls, int x_index, int z_index);

// A free cell beside `ball` (right, left, front, back: the first free), which
// a move always reaches; {0, 0} when all four are taken or off the board.
std::pair<int, int> FreeNeighbourOf(const std::vector<BallSeen>& balls, const BallSeen& ball);

}  // namespace velmoran
