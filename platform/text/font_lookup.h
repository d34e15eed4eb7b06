// SPDX-License-Identifier: MIT
// Finding the font file that draws a font family. Each system has its own
// way, in its own file: fontconfig on Linux (font_lookup_linux.cpp), a table
// of font files searched in a list of folders elsewhere (font_table.h, with
// the folders in font_lookup_windows.cpp and the like).
#pragma once

#include <stdexcept>
#include <string>

namespace velmoran {

struct FontFile {
  std::string path;
  int face_index = 0;  // the face within a font collection file
  // The font's characters are a symbol font's byte codes at 0xF000 + byte
  // (its only character map is a Windows symbol map), not Unicode.
  bool symbol_map = false;
};

// The scalable font file for `family` in the given style that has every
// character of `needed`. The family itself, or a font the system names as
// its stand-in (a metric-compatible clone, such as Liberation Sans for
// "Arial"), is taken first. When neither is installed: for "Arial Black" a
// bold sans; and when `needed` lists characters, a font that has them all.
// A symbol font of the family itself is taken when its symbol map has every
// byte code that stands for a character of `needed`. Other families have no
// fallback.
// Throws std::runtime_error naming the family when no such font is found.
FontFile FindFontFile(const std::string& family, bool bold, bool italic,
                      const std::u32string& needed);

// The error every lookup gives when nothing draws `family`.
std::runtime_error NoFontFound(const std::string& family, const std::u32string& needed);

}  // namespace velmoran
