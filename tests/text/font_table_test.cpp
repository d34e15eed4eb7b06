// SPDX-License-Identifier: MIT
// The table lookup of the systems without a font configuration: the
// layout's own fonts from the system's folder first, the shipped stand-ins
// next, a symbol font only when its symbol map has the game's symbols.
#include "platform/text/font_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/char_codes.h"
#include "platform/text/font_face.h"
#include "platform/text/outline_flattener.h"

namespace velmoran {
namespace {

// Made by the build (tests/text/tests.cmake): the shipped fonts, a complete
// symbol-mapped "Wingdings" and one with the arrow only.
const std::string kFonts = VELMORAN_TEST_FONTS;
// The folder names are built from kFonts at start-up in the order of their definitions, so they
// must stay below it.
const std::string kShipped = kFonts + "/shipped";
const std::string kSymbolFont = kFonts + "/symbol";
const std::string kArrowOnlySymbolFont = kFonts + "/arrow_only";
const std::string kEmpty = kFonts + "/empty";

TEST(FontTable, EachFamilyResolvesToTheFirstFileThatDrawsIt) {
  struct Row {
    const char* name;
    std::vector<std::string> folders;
    std::string family;
    bool bold;
    std::string path;
    bool symbol_map;
  };
  // The preference among files outranks the order of the folders: with {kShipped, kSymbolFont} the
  // symbol font wins, although DejaVuSans.ttf lies in the first folder. A symbol font that lacks a
  // needed character is passed over, so the one with only the arrow gives way to DejaVuSans.ttf.
  const Row rows[] = {
      {"Arial, shipped",
       {kEmpty, kShipped},
       "Arial",
       false,
       kShipped + "/LiberationSans-Regular.ttf",
       false},
      {"Arial bold, shipped",
       {kShipped},
       "Arial",
       true,
       kShipped + "/LiberationSans-Bold.ttf",
       false},
      {"Arial Black, shipped",
       {kShipped},
       "Arial Black",
       false,
       kShipped + "/LiberationSans-Bold.ttf",
       false},
      {"symbols, shipped", {kShipped}, "Wingdings", false, kShipped + "/DejaVuSans.ttf", false},
      {"symbol font before the shipped one",
       {kSymbolFont, kShipped},
       "Wingdings",
       false,
       kSymbolFont + "/wingding.ttf",
       true},
      {"symbol font in a later folder",
       {kShipped, kSymbolFont},
       "Wingdings",
       false,
       kSymbolFont + "/wingding.ttf",
       true},
      {"symbol font without every symbol",
       {kArrowOnlySymbolFont, kShipped},
       "Wingdings",
       false,
       kShipped + "/DejaVuSans.ttf",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // SymbolsOf is empty for the Arial families, so only the "Wingdings" rows require certain
    // characters of the font.
    const FontFile file =
        FindFontInFolders(row.folders, row.family, row.bold, false, SymbolsOf(row.family));
    EXPECT_EQ(file.path, row.path);
    EXPECT_EQ(file.symbol_map, row.symbol_map);
  }
}

TEST(FontTable, SymbolMapDrawsTheGameSymbolsAtTheirByteCodes) {
  const FontFile file =
      FindFontInFolders({kSymbolFont}, "Wingdings", false, false, SymbolsOf("Wingdings"));
  FontFace face(file);
  // These are the byte codes of the two symbols the lookup asked for, 0x2612 and 0x2B07. A font
  // found with symbol_map set is asked for SymbolMapCharacter(code), not for the Unicode
  // character.
  for (uint8_t code : {uint8_t{'x'}, uint8_t{0xE2}}) {
    SCOPED_TRACE(static_cast<int>(code));
    const GlyphOutline glyph = face.Outline(SymbolMapCharacter(code), kGlyphCurveToleranceEm);
    EXPECT_FALSE(glyph.contours.empty());
    EXPECT_GT(glyph.advance, 0.0f);
  }
  // A code the font has no glyph for gives an outline without contours here, not an exception.
  EXPECT_TRUE(face.Outline(SymbolMapCharacter('w'), kGlyphCurveToleranceEm).contours.empty());
}

TEST(FontTable, NothingThatDrawsTheFamilyIsAnError) {
  struct Row {
    std::vector<std::string> folders;
    std::string family;
    std::u32string needed;
  };
  const Row rows[] = {
      {{kEmpty}, "Arial", {}},
      {{}, "Arial Black", {}},
      {{kShipped}, "Velmoran No Such Family", {}},
      {{kArrowOnlySymbolFont}, "Wingdings", SymbolsOf("Wingdings")},
      {{kShipped, kSymbolFont}, "Wingdings", {0x2612, 0x10FFFD}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.family);
    try {
      FindFontInFolders(row.folders, row.family, false, false, row.needed);
      // Reached only when the lookup returns. ADD_FAILURE records the failure without throwing, so
      // the handler below does not swallow it.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // The quotes are part of the search, so a message naming "Arial Black" would not pass for
      // "Arial".
      EXPECT_NE(std::string(e.what()).find("\"" + row.family + "\""), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
}  // namespace velmoran
