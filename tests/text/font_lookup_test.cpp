// SPDX-License-Identifier: MIT
// Finding fonts: the families the game uses resolve to fonts that draw them,
// unknown families are refused.
#include "platform/text/font_lookup.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/font_face.h"
#include "platform/text/outline_flattener.h"

namespace velmoran {
namespace {

TEST(FontLookup, ArialResolvesToAFontWithArialsMetrics) {
  // Arial and its metric clones share every advance: "A" is 1366 of 2048
  // units wide, "i" 455. A generic sans such as DejaVu Sans differs.
  FontFace face(FindFontFile("Arial", false, false, {}));
  EXPECT_NEAR(face.Outline(U'A', kGlyphCurveToleranceEm).advance, 1366.0 / 2048.0, 1e-6);
  EXPECT_NEAR(face.Outline(U'i', kGlyphCurveToleranceEm).advance, 455.0 / 2048.0, 1e-6);
}

TEST(FontLookup, SymbolsComeFromAFontThatHasThem) {
  const std::u32string symbols{0x2612, 0x2B07};
  FontFace face(FindFontFile("Wingdings", false, false, symbols));
  for (char32_t c : symbols) {
    SCOPED_TRACE(static_cast<int>(c));
    const GlyphOutline glyph = face.Outline(c, kGlyphCurveToleranceEm);
    EXPECT_FALSE(glyph.contours.empty());
    EXPECT_GT(glyph.advance, 0.0f);
  }
}

TEST(FontLookup, UnknownFamiliesAndMissingCharactersAreRefused) {
  struct Row {
    const char* family;
    std::u32string needed;
  };
  const Row rows[] = {
      {"Velmoran No Such Family", {}},
      // A private-use code point no installed font draws.
      {"Wingdings", {0x2612, 0x10FFFD}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.family);
    try {
      FindFontFile(row.family, false, false, row.needed);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(row.family), std::string::npos) << e.what();
    }
  }
}

TEST(FontFace, UnreadableFileIsReported) {
  try {
    FontFace face(FontFile{"/nonexistent/velmoran-font.ttf", 0});
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/velmoran-font.ttf"), std::string::npos);
  }
}

}  // namespace
}  // namespace velmoran
