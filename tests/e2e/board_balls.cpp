// SPDX-License-Identifier: MIT
// Finding balls in a picture of the board. Each cell is judged by the median
// colour of a 5 x 5 patch round the pixel of its ball's centre (height 1.0):
// the median ignores a grid line crossing the patch. The board's top face is
// recognised by its tint: lit grey plus the ambient share of its ambient
// colour (168, 202, 255), so green exceeds red by about 7 and blue by about
// 17 whatever the light; a white ball is neutral.
#include "board_balls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/render/view_geometry.h"
#include "scene/board_geometry.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

using Rgb = std::array<int, 3>;

Rgb MedianAround(const Image& shot, int cx, int cy) {
  std::array<std::vector<int>, 3> channels;
  for (int y = cy - 2; y <= cy + 2; ++y) {
    for (int x = cx - 2; x <= cx + 2; ++x) {
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(y) * shot.width + x) * 3];
      for (int c = 0; c < 3; ++c) channels[c].push_back(p[c]);
    }
  }
  Rgb median{};
  for (int c = 0; c < 3; ++c) {
    std::vector<int>& v = channels[c];
    const auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    median[c] = v[v.size() / 2];
  }
  return median;
}

bool IsBoard(const Rgb& c) {
  const int green_over_red = c[1] - c[0];
  const int blue_over_red = c[2] - c[0];
  return green_over_red >= 2 && green_over_red <= 12 && blue_over_red >= 11 && blue_over_red <= 24;
}

bool IsBackground(const Rgb& c) {
  const Rgb b{58, 110, 165};
  return std::abs(c[0] - b[0]) + std::abs(c[1] - b[1]) + std::abs(c[2] - b[2]) < 30;
}

bool IsGridLine(const Rgb& c) {
  return std::max({c[0], c[1], c[2]}) < 40;
}

std::string ColourName(const Rgb& c) {
  const int top = std::max({c[0], c[1], c[2]});
  // Each channel either carries the light (high) or only the ambient (low).
  int bits = 0;
  for (int i = 0; i < 3; ++i) {
    if (c[i] * 2 > top) {
      bits |= 1 << i;
    } else if (c[i] * 4 > top) {
      return "unknown";
    }
  }
  static const char* const kNames[8] = {"unknown", "red",     "lime", "yellow",
                                        "blue",    "fuchsia", "aqua", "white"};
  return kNames[bits];
}

}  // namespace

std::pair<int, int> CellPixel(int x_index, int z_index, float height) {
  static const ViewGeometry view = [] {
    const MainFormLayout layout = LoadMainFormLayout();
    return MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight, kMainFormWidth,
                            kMainFormHeight);
  }();
  const Vec3 point{static_cast<float>(XCentres[x_index]), height,
                   static_cast<float>(ZCentres[z_index])};
  const PixelPoint p = WorldToPixel(view, point);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

std::vector<BallSeen> BallsInPicture(const Image& shot) {
  std::vector<BallSeen> balls;
  for (int x = 1; x <= 10; ++x) {
    for (int z = 1; z <= 10; ++z) {
      const auto [px, py] = CellPixel(x, z, 1.0f);
      const Rgb c = MedianAround(shot, px, py);
      if (IsBoard(c) || IsBackground(c) || IsGridLine(c)) continue;
      balls.push_back({x, z, ColourName(c), px, py});
    }
  }
  return balls;
}

// How many pixels within `radius` of `centre` differ between two pictures.
int ChangedPixelsAround(const Image& a, const Image& b, std::pair<int, int> centre, int radius) {
  if (a.pixels.size() != b.pixels.size()) return 0;
  int changed = 0;
  for (int y = std::max(0, centre.second - radius); y < std::min(a.height, centre.second + radius);
       ++y) {
    for (int x = std::max(0, centre.first - radius); x < std::min(a.width, centre.first + radius);
         ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 3;
      if (!std::equal(&a.pixels[at], &a.pixels[at + 3], &b.pixels[at])) ++changed;
    }
  }
  return changed;
}

std::string DescribeBalls(const std::vector<BallSeen>& balls) {
  std::string text = std::to_string(balls.size()) + " balls:";
  for (const BallSeen& ball : balls) {
    text += " " + ball.colour + " on " + std::to_string(ball.x_index) + "," +
            std::to_string(ball.z_index);
  }
  return text;
}

const BallSeen* BallOn(const std::vector<BallSeen>& balls, int x_index, int z_index) {
  for (const BallSeen& ball : balls) {
    if (ball.x_index == x_index && ball.z_index == z_index) return &ball;
  }
  return nullptr;
}

std::pair<int, int> FreeNeighbourOf(const std::vector<BallSeen>& balls, const BallSeen& ball) {
  for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const int nx = ball.x_index + dx, nz = ball.z_index + dz;
    if (nx >= 1 && nx <= 10 && nz >= 1 && nz <= 10 && BallOn(balls, nx, nz) == nullptr) {
      return {nx, nz};
    }
  }
  return {0, 0};
}

}  // namespace velmoran
