// SPDX-License-Identifier: MIT
// Finding the font file that draws a font family. This is the one place that
// asks the system's font configuration (fontconfig here); a port to another
// system replaces this file and keeps the function.
#pragma once

#include <string>

namespace velmoran {

struct FontFile {
  std::string path;
  int face_index = 0;  // the face within a font collection file
};

// The scalable font file for `family` in the given style that has every
// character of `needed`. The family itself, or a font the system's
// configuration names as its stand-in (a metric-compatible clone, such as
// Liberation Sans for "Arial"), is taken first. When neither is installed:
// for "Arial Black" the heaviest face of "Arial", else a bold sans; and when
// `needed` lists characters, any font that has them all. Other families have
// no fallback.
// Throws std::runtime_error naming the family when no such font is found.
FontFile FindFontFile(const std::string& family, bool bold, bool italic,
                      const std::u32string& needed);

}  // namespace velmoran
