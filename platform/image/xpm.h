// SPDX-License-Identifier: MIT
// Reading the X PixMap text format in which the program's icons are drawn:
// the artwork is C source, built into the program as an array of strings.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/image/image.h"

namespace velmoran {

class XpmError : public std::runtime_error {
 public:
  explicit XpmError(const std::string& message) : std::runtime_error(message) {}
};

// Decodes `lines`, the strings of an XPM array: "width height colours
// chars-per-pixel", then one line per colour ("<chars> c #RRGGBB" or
// "<chars> c None" for transparent), then one line per pixel row. Returns a
// 4-channel RGBA image; transparent pixels are (0, 0, 0, 0).
// Throws XpmError when a line is missing, too short, or uses a colour that
// was not declared. REQUIRES: `lines` holds at least as many strings as the
// header line promises (an XPM array always does).
Image ParseXpm(const char* const* lines);

}  // namespace velmoran
