// SPDX-License-Identifier: MIT
// Font lookup for systems without a font configuration (Windows, the web):
// a table of the font files that draw each family the game uses, searched
// in a list of folders that the system's own lookup file gives.
#pragma once

#include <string>
#include <vector>

#include "platform/text/font_lookup.h"

namespace velmoran {

// FindFontFile over a table of files. For each file the table lists for
// `family`, best first, every folder of `folders` is tried in order; the
// first file that opens and draws `needed` wins. The table: "Arial"
// arial.ttf (bold: arialbd.ttf), "Arial Black" ariblk.ttf, "Wingdings"
// wingding.ttf through its symbol map; then the free stand-ins Liberation
// Sans (regular, or bold for bold and for "Arial Black") and DejaVu Sans
// for the symbols. "Arial Black" and "Wingdings" have one weight for both. Only upright faces are
// listed: `italic` asks for nothing more. Throws what NoFontFound gives when none fits.
FontFile FindFontInFolders(const std::vector<std::string>& folders, const std::string& family,
                           bool bold, bool italic, const std::u32string& needed);

}  // namespace velmoran
