// SPDX-License-Identifier: MIT
// What the font lookups of every system share.
#include "platform/text/font_lookup.h"

namespace velmoran {

std::runtime_error NoFontFound(const std::string& family, const std::u32string& needed) {
  return std::runtime_error("No font found for the font family \"" + family + "\"" +
                            (needed.empty() ? "" : " or for its symbols"));
}

}  // namespace velmoran
