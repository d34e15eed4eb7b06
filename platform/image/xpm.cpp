// SPDX-License-Identifier: MIT
// The XPM reader: only what our own artwork uses (colour key "c", #RRGGBB
// or None), which is also what every XPM writer emits for a plain picture.
#include "platform/image/xpm.h"

#include <array>
#include <cstdint>
#include <map>
#include <sstream>

namespace velmoran {
namespace {

struct Header {
  int width = 0;
  int height = 0;
  int colours = 0;
  int chars_per_pixel = 0;
};

Header ReadHeader(const char* line) {
  Header h;
  std::istringstream in(line);
  // All four numbers must parse and be positive, since they later serve as loop bounds, step and
  // string lengths. Whatever follows the fourth number is ignored.
  if (!(in >> h.width >> h.height >> h.colours >> h.chars_per_pixel) || h.width <= 0 ||
      h.height <= 0 || h.colours <= 0 || h.chars_per_pixel <= 0) {
    throw XpmError(std::string("bad XPM header \"") + line + "\"");
  }
  return h;
}

using Rgba = std::array<std::uint8_t, 4>;

Rgba ReadColour(const std::string& value) {
  if (value == "None" || value == "none") return {0, 0, 0, 0};
  // Once the length and the digits are checked, stoul below can neither throw nor stop early, so a
  // bad colour always surfaces as XpmError.
  const bool hex = value.size() == 7 && value[0] == '#' &&
                   value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) throw XpmError("unsupported XPM colour " + value);
  const unsigned long rgb = std::stoul(value.substr(1), nullptr, 16);
  // Each cast keeps the low byte: #336699 shifted by 8 is 0x3366, which is cut to 0x66.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), 255};
}

std::map<std::string, Rgba> ReadPalette(const char* const* lines, const Header& h) {
  std::map<std::string, Rgba> palette;
  for (int i = 0; i < h.colours; ++i) {
    const std::string line = lines[i];
    if (static_cast<int>(line.size()) < h.chars_per_pixel) throw XpmError("short XPM colour line");
    // The key is cut off by length, not at white space, because a space may itself be a pixel
    // character: with one character per pixel, "  c None" declares the key " ".
    std::istringstream rest(line.substr(h.chars_per_pixel));
    std::string key, value;
    if (!(rest >> key >> value) || key != "c")
      throw XpmError("bad XPM colour line \"" + line + "\"");
    // A key declared twice keeps its last colour.
    palette[line.substr(0, h.chars_per_pixel)] = ReadColour(value);
  }
  return palette;
}

}  // namespace

Image ParseXpm(const char* const* lines) {
  const Header h = ReadHeader(lines[0]);
  const auto palette = ReadPalette(lines + 1, h);
  Image image;
  image.width = h.width;
  image.height = h.height;
  image.channels = 4;
  image.pixels.reserve(static_cast<std::size_t>(h.width) * h.height * 4);
  // Counted in characters, not pixels: 16 pixels of 2 characters give 32, and x below steps 0, 2,
  // ... 30. Longer rows are accepted and their tail is ignored.
  const std::size_t row_length = static_cast<std::size_t>(h.width) * h.chars_per_pixel;
  for (int y = 0; y < h.height; ++y) {
    // Rows follow the header and the colour lines, so with 3 colours row 0 is lines[4].
    const std::string row = lines[1 + h.colours + y];
    if (row.size() < row_length) throw XpmError("short XPM pixel row " + std::to_string(y));
    for (std::size_t x = 0; x < row_length; x += h.chars_per_pixel) {
      const auto colour = palette.find(row.substr(x, h.chars_per_pixel));
      if (colour == palette.end())
        throw XpmError("undeclared XPM colour in row " + std::to_string(y));
      image.pixels.insert(image.pixels.end(), colour->second.begin(), colour->second.end());
    }
  }
  return image;
}

}  // namespace velmoran
