// SPDX-License-Identifier: MIT
// A picture in memory as the codecs and the windows exchange it: rows from
// the top, pixels packed without padding, 8 bits per channel.
#pragma once

#include <cstdint>
#include <vector>

namespace velmoran {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;  // 3: RGB, 4: RGBA (alpha 255 is opaque)
  std::vector<std::uint8_t> pixels;

  bool Empty() const { return width == 0 || height == 0; }
};

}  // namespace velmoran
