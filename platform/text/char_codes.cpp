// SPDX-License-Identifier: MIT
// Byte code to Unicode tables.
#include "platform/text/char_codes.h"

namespace velmoran {
namespace {

// Windows-1252 codes 0x80..0x9F; 0 marks the unassigned ones.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Windows1252(uint8_t code) {
  // Outside 0x80..0x9F the code is already the Unicode value. Within it, 0x80 becomes U+20AC,
  // while the unassigned 0x81 finds a 0 and falls through to U+0081.
  if (code >= 0x80 && code <= 0x9F && kWindows1252High[code - 0x80] != 0) {
    return kWindows1252High[code - 0x80];
  }
  return code;
}

char32_t Wingdings(uint8_t code) {
  switch (code) {
    case 'x':
      return 0x2612;
    case 0xE2:
      return 0x2B07;
    default:
      // Zero means no symbol: SymbolsOf leaves such codes out, and FontFace::Outline turns them
      // into an empty glyph.
      return 0;
  }
}

}  // namespace

bool IsSymbolFamily(const std::string& family) {
  return family == "Wingdings";
}

char32_t CharacterOf(const std::string& family, uint8_t code) {
  return IsSymbolFamily(family) ? Wingdings(code) : Windows1252(code);
}

char32_t SymbolMapCharacter(uint8_t code) {
  return 0xF000 + code;
}

std::u32string SymbolsOf(const std::string& family) {
  std::u32string symbols;
  if (!IsSymbolFamily(family)) return symbols;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  // For "Wingdings" the result is U+2612, then U+2B07.
  for (int code = 0; code < 256; ++code) {
    if (char32_t c = CharacterOf(family, static_cast<uint8_t>(code))) symbols.push_back(c);
  }
  return symbols;
}

}  // namespace velmoran
