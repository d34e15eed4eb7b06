// SPDX-License-Identifier: MIT
// Byte codes to characters: Windows-1252 for text fonts, the two symbols of
// "Wingdings".
#include "platform/text/char_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmoran {
namespace {

TEST(CharCodes, CodesMapToTheirCharacters) {
  struct Row {
    std::string family;
    int code;
    char32_t character;
  };
  const Row rows[] = {
      {"Arial", 'A', U'A'},        {"Arial", ':', U':'},
      {"Arial Black", '0', U'0'},  {"Arial", 0x80, 0x20AC},  // euro sign
      {"Arial", 0x92, 0x2019},                               // right single quotation mark
      {"Arial", 0x9F, 0x0178},                               // Y with diaeresis
      {"Arial", 0x81, 0x0081},                               // unassigned in Windows-1252: Latin-1
      {"Arial", 0x9D, 0x009D},     {"Arial", 0xE2, 0x00E2},  // a with circumflex in a text font
      {"Arial", 0xFF, 0x00FF},     {"Arial", 0, 0},
      {"Wingdings", 'x', 0x2612},   // ballot box with X
      {"Wingdings", 0xE2, 0x2B07},  // downwards arrow
      {"Wingdings", 'w', 0},       {"Wingdings", 'A', 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.family + " code " + std::to_string(row.code));
    EXPECT_EQ(CharacterOf(row.family, static_cast<uint8_t>(row.code)), row.character);
  }
}

TEST(CharCodes, OnlyTheSymbolFontNeedsSymbols) {
  EXPECT_TRUE(IsSymbolFamily("Wingdings"));
  EXPECT_FALSE(IsSymbolFamily("Arial"));
  EXPECT_EQ(SymbolsOf("Wingdings"), (std::u32string{0x2612, 0x2B07}));
  EXPECT_TRUE(SymbolsOf("Arial Black").empty());
}

}  // namespace
}  // namespace velmoran
