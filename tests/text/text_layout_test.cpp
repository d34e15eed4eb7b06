// SPDX-License-Identifier: MIT
// Laying out the game's texts, by what the layout does: the tallest glyph at the
// text height, the glyphs in order, the width growing with the text, the adjustment
// a shift of the whole text, a taller line the same text scaled up; and that
// changing a text builds nothing.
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

TEST(TextLayout, EveryGameTextReachesTheTextHeightWithItsGlyphsInOrder) {
  GlyphCache cache;
  for (const GameText& row : GameTexts()) {
    SCOPED_TRACE(row.object + " \"" + row.text + "\"");
    const GlyphSet& set = cache.Get(row.key);
    const TextLayout layout = LayOutText(set, row.text, row.adjust, kHeight);
    ASSERT_EQ(layout.glyphs.size(), row.text.size());
    EXPECT_FLOAT_EQ(TopOfLayout(set, layout), kHeight);
    // Left to right, from the first glyph's edge to the last one's advance.
    EXPECT_GT(layout.width, 0.0f);
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
      EXPECT_GT(layout.glyphs[i].x, layout.glyphs[i - 1].x) << "glyph " << i;
    }
    EXPECT_NEAR(EndOf(set, layout) - layout.glyphs.front().x, layout.width, 1e-5f);
  }
}

TEST(TextLayout, TheWidthGrowsWithTheTextAndEarlierGlyphsStay) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial Black", false, false, 1.0f});
  TextLayout shorter = LayOutText(set, "1", TextAdjust::kLeft, kHeight);
  for (const std::string text : {"12", "123", "1234", "12345"}) {
    SCOPED_TRACE(text);
    const TextLayout longer = LayOutText(set, text, TextAdjust::kLeft, kHeight);
    EXPECT_GT(longer.width, shorter.width);
    for (size_t i = 0; i < shorter.glyphs.size(); ++i) {
      EXPECT_FLOAT_EQ(longer.glyphs[i].x, shorter.glyphs[i].x) << "glyph " << i;
    }
    shorter = longer;
  }
  // Each space between two letters moves the second on by the same step.
  const float no_space = LayOutText(set, "St", TextAdjust::kLeft, kHeight).width;
  const float one_space = LayOutText(set, "S t", TextAdjust::kLeft, kHeight).width;
  const float two_spaces = LayOutText(set, "S  t", TextAdjust::kLeft, kHeight).width;
  EXPECT_GT(one_space, no_space);
  EXPECT_NEAR(two_spaces - one_space, one_space - no_space, 1e-4f);
}

TEST(TextLayout, TheAdjustmentShiftsTheWholeTextAndNothingElse) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial Black", false, false, 1.0f});
  const std::string text = "Points :";
  const TextLayout left = LayOutText(set, text, TextAdjust::kLeft, kHeight);
  const TextLayout centre = LayOutText(set, text, TextAdjust::kCenter, kHeight);
  const TextLayout right = LayOutText(set, text, TextAdjust::kRight, kHeight);
  // Left-adjusted text starts at the origin, right-adjusted text ends there,
  // and centred text reaches as far to either side of it.
  EXPECT_EQ(left.glyphs.front().x, 0.0f);
  EXPECT_NEAR(EndOf(set, right), 0.0f, 1e-5f);
  EXPECT_NEAR(centre.glyphs.front().x, -EndOf(set, centre), 1e-5f);
  for (const TextLayout* moved : {&centre, &right}) {
    EXPECT_EQ(moved->scale, left.scale);
    EXPECT_EQ(moved->width, left.width);
    const float shift = moved->glyphs.front().x - left.glyphs.front().x;
    EXPECT_LT(shift, 0.0f);
    for (size_t i = 0; i < left.glyphs.size(); ++i) {
      EXPECT_NEAR(moved->glyphs[i].x - left.glyphs[i].x, shift, 1e-5f) << "glyph " << i;
    }
  }
  EXPECT_LT(right.glyphs.front().x, centre.glyphs.front().x);
}

TEST(TextLayout, ATallerLineIsTheSameTextScaledUp) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial", false, false, 0.2f});
  const TextLayout line = LayOutText(set, "Velmoran", TextAdjust::kCenter, kHeight);
  const TextLayout twice = LayOutText(set, "Velmoran", TextAdjust::kCenter, 2.0f * kHeight);
  EXPECT_FLOAT_EQ(twice.scale, 2.0f * line.scale);
  EXPECT_FLOAT_EQ(twice.width, 2.0f * line.width);
  EXPECT_FLOAT_EQ(TopOfLayout(set, twice), 2.0f * kHeight);
  for (size_t i = 0; i < line.glyphs.size(); ++i) {
    EXPECT_NEAR(twice.glyphs[i].x, 2.0f * line.glyphs[i].x, 1e-4f) << "glyph " << i;
  }
}

TEST(TextLayout, BlankAndEmptyTextsAreMeasuredAgainstTheEmSquare) {
  GlyphCache cache;
  const GlyphSet& set = cache.Get({"Arial", false, false, 0.2f});
  const TextLayout empty = LayOutText(set, "", TextAdjust::kCenter, kHeight);
  EXPECT_TRUE(empty.glyphs.empty());
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_EQ(empty.scale, kHeight);

  const TextLayout blank = LayOutText(set, " ", TextAdjust::kLeft, kHeight);
  const TextLayout blanks = LayOutText(set, "   ", TextAdjust::kLeft, kHeight);
  EXPECT_EQ(blanks.scale, kHeight);
  EXPECT_GT(blank.width, 0.0f);
  EXPECT_NEAR(blanks.width, 3.0f * blank.width, 1e-5f);

  // A glyph that stays below the cap height is scaled up on its own until
  // it reaches the text height, beyond the scale of a text with capitals.
  const TextLayout lower = LayOutText(set, "o", TextAdjust::kLeft, kHeight);
  const TextLayout capital = LayOutText(set, "Vo", TextAdjust::kLeft, kHeight);
  EXPECT_FLOAT_EQ(TopOfLayout(set, lower), kHeight);
  EXPECT_GT(lower.scale, capital.scale);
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
