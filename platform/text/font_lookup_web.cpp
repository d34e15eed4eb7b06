// SPDX-License-Identifier: MIT
// Font lookup on a web page: the table of font files, searched in the fonts
// folder of the page's packed data (the free stand-ins, cut down to the
// glyphs the game draws).
#include "platform/text/font_table.h"

namespace velmoran {

FontFile FindFontFile(const std::string& family, bool bold, bool italic,
                      const std::u32string& needed) {
  return FindFontInFolders({"/fonts"}, family, bold, italic, needed);
}

}  // namespace velmoran
