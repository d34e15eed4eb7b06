// SPDX-License-Identifier: MIT
// Laying out the game's texts: the height they are scaled to, where they
// start and end for each adjustment, and that changing a text builds nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game_texts.h"
#include "mesh_checks.h"

namespace velmoran {
namespace {

constexpr float kHeight = SpaceText::kTextHeight;

// The highest point of the laid-out text, after scaling.
float TopOfLayout(const GlyphSet& set, const TextLayout& layout) {
  float top = 0.0f;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const GlyphMesh& glyph = set.Glyph(placed.code);
    if (!glyph.positions.empty()) top = std::max(top, TopOf(glyph) * layout.scale);
  }
  return top;
}

// Where the text's advance ends.
float EndOf(const GlyphSet& set, const TextLayout& layout) {
  const PlacedGlyph& last = layout.glyphs.back();
  return last.x + set.Glyph(last.code).advance * layout.scale;
}

TEST(TextLayout, TheTallestGlyphOfEveryGameTextReachesTheTextHeight) {
  GlyphCache cache;
  for (const GameText& row : GameTexts()) {
    SCOPED_TRACE(row.object + " \"" + row.text + "\"");
    const GlyphSet& set = cache.Get(row.key);
    const TextLayout layout = LayOutText(set, row.text, row.adjust, kHeight);
    ASSERT_EQ(layout.glyphs.size(), row.text.size());
    EXPECT_FLOAT_EQ(TopOfLayout(set, layout), kHeight);
  }
}

TEST(TextLayout, GlyphsFollowByAdvanceFromWhereTheAdjustmentPutsTheText) {
  GlyphCache cache;
  for (const GameText& row : GameTexts()) {
    SCOPED_TRACE(row.object + " \"" + row.text + "\"");
    const GlyphSet& set = cache.Get(row.key);
    const TextLayout layout = LayOutText(set, row.text, row.adjust, kHeight);
    float expected_x = 0.0f;
    if (row.adjust == TextAdjust::kCenter) expected_x = -0.5f * layout.width;
    if (row.adjust == TextAdjust::kRight) expected_x = -layout.width;
    for (const PlacedGlyph& placed : layout.glyphs) {
      EXPECT_NEAR(placed.x, expected_x, 1e-5f) << "glyph " << placed.code;
      expected_x += set.Glyph(placed.code).advance * layout.scale;
    }
    EXPECT_NEAR(EndOf(set, layout) - layout.glyphs.front().x, layout.width, 1e-5f);
  }
}

TEST(TextLayout, CaptionEndsAtTheOriginAndScoreGrowsToTheRight) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial Black", false, false, 1.0f});

  const TextLayout caption = LayOutText(set, "Points :", TextAdjust::kRight, kHeight);
  EXPECT_NEAR(EndOf(set, caption), 0.0f, 1e-5f);
  EXPECT_LT(caption.glyphs.front().x, -1.0f);

  const TextLayout one_digit = LayOutText(set, "0", TextAdjust::kLeft, kHeight);
  const TextLayout five_digits = LayOutText(set, "12345", TextAdjust::kLeft, kHeight);
  EXPECT_EQ(one_digit.glyphs.front().x, 0.0f);
  EXPECT_EQ(five_digits.glyphs.front().x, 0.0f);
  EXPECT_GT(five_digits.width, 4.0f * one_digit.width);
  for (size_t i = 1; i < five_digits.glyphs.size(); ++i) {
    EXPECT_GT(five_digits.glyphs[i].x, five_digits.glyphs[i - 1].x) << "digit " << i;
  }
}

TEST(TextLayout, CentredTextIsSymmetricAboutTheOrigin) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial", false, false, 0.2f});
  const TextLayout title = LayOutText(set, "Velmoran", TextAdjust::kCenter, kHeight);
  EXPECT_NEAR(title.glyphs.front().x, -EndOf(set, title), 1e-5f);
  EXPECT_GT(title.width, 5.0f);
}

TEST(TextLayout, BlankAndEmptyTextsAreMeasuredAgainstTheEmSquare) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial", false, false, 0.2f});
  const TextLayout empty = LayOutText(set, "", TextAdjust::kCenter, kHeight);
  EXPECT_TRUE(empty.glyphs.empty());
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_EQ(empty.scale, kHeight);

  const TextLayout blanks = LayOutText(set, "   ", TextAdjust::kLeft, kHeight);
  EXPECT_EQ(blanks.scale, kHeight);
  EXPECT_NEAR(blanks.width, 3.0f * set.Glyph(' ').advance * kHeight, 1e-5f);

  // A glyph that stays below the cap height sets the scale on its own.
  const TextLayout lower = LayOutText(set, "o", TextAdjust::kLeft, kHeight);
  EXPECT_FLOAT_EQ(lower.scale, kHeight / set.Glyph('o').ascent);
}

TEST(GlyphCache, ChangingATextBuildsNoGeometry) {
  GlyphCache cache;
  EXPECT_EQ(cache.GlyphsBuilt(), 0);
  const FontKey score_font{"Arial Black", false, false, 1.0f};
  const GlyphSet& set = cache.Get(score_font);
  EXPECT_EQ(cache.GlyphsBuilt(), 256);

  LayOutText(set, "0", TextAdjust::kLeft, kHeight);
  const GlyphSet& again = cache.Get(score_font);
  LayOutText(again, "1234", TextAdjust::kLeft, kHeight);
  EXPECT_EQ(&again, &set);
  EXPECT_EQ(cache.GlyphsBuilt(), 256);

  // Another extrusion of the same family is a set of its own.
  const GlyphSet& thin = cache.Get({"Arial Black", false, false, 0.5f});
  EXPECT_NE(&thin, &set);
  EXPECT_EQ(cache.GlyphsBuilt(), 512);
  EXPECT_EQ(thin.Key().extrusion, 0.5f);
}

TEST(GlyphCache, MissingFontThrowsAndBuildsNothing) {
  GlyphCache cache;
  try {
    cache.Get({"Velmoran Missing Family", false, false, 1.0f});
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Velmoran Missing Family"), std::string::npos) << e.what();
  }
  EXPECT_EQ(cache.GlyphsBuilt(), 0);
}

}  // namespace
}  // namespace velmoran
