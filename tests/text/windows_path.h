// SPDX-License-Identifier: MIT
// Windows paths as the font lookup tests compare them.
#pragma once

#include <cctype>
#include <string>

namespace velmoran {

// `path` without regard to case or the kind of slash.
inline std::string Normalised(std::string path) {
  for (char& c : path) c = c == '\\' ? '/' : static_cast<char>(std::tolower(c));
  return path;
}

}  // namespace velmoran
