// SPDX-License-Identifier: MIT
// A symbol-mapped "Wingdings" in the Windows font folder, as on Windows
// itself (here one made from DejaVu's glyphs, put there by
// tests/windows/with_windows_font.sh): the game's two symbols come from it,
// at the codes 0xF000 + byte of its symbol map, while "Arial" still comes
// from beside the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/char_codes.h"
#include "platform/text/font_lookup.h"
#include "platform/text/glyph_cache.h"
#include "tests/text/windows_path.h"

namespace velmoran {
namespace {

TEST(WindowsSymbolFont, TheSymbolsComeFromTheWindowsFontFolder) {
  const FontFile symbols = FindFontFile("Wingdings", false, false, SymbolsOf("Wingdings"));
  EXPECT_EQ(Normalised(symbols.path), "c:/windows/fonts/wingding.ttf");
  EXPECT_TRUE(symbols.symbol_map);
  const FontFile arial = FindFontFile("Arial", false, false, {});
  EXPECT_EQ(Normalised(arial.path),
            Normalised(VELMORAN_TEST_BINARY_DIR "/fonts/") + "liberationsans-regular.ttf");

  // The glyph set the game builds for the two symbols.
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Wingdings", false, false, 1.0f});
  for (int code : {int{'x'}, 0xE2}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(set.Glyph(static_cast<uint8_t>(code)).indices.empty());
    EXPECT_GT(set.Glyph(static_cast<uint8_t>(code)).advance, 0.0f);
  }
  EXPECT_TRUE(set.Glyph('w').indices.empty()) << "a code the symbol map lacks draws nothing";
}

}  // namespace
}  // namespace velmoran
