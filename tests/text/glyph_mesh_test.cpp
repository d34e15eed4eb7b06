// SPDX-License-Identifier: MIT
// The glyph meshes of the game's fonts: closed and facing outwards, holes
// left open, the symbols present, the heavy font heavier.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game_texts.h"
#include "mesh_checks.h"
#include "platform/text/char_codes.h"
#include "platform/text/font_face.h"
#include "platform/text/font_lookup.h"
#include "platform/text/outline_flattener.h"

namespace velmoran {
namespace {

// Measures the glyph meshes that one shared GlyphCache builds from the fonts. The suite creates
// the cache before its first test and deletes it after the last. Each test fetches a GlyphSet by
// font key, picks a mesh by byte code and hands it to the helpers of mesh_checks. The results are
// compared with the font's own outline, with fixed bounds or with another font's mesh. The tests
// only read the meshes, so none needs another to have run first.
class GlyphMeshes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cache_ = new GlyphCache; }
  static void TearDownTestSuite() {
    delete cache_;
    cache_ = nullptr;
  }
  static const GlyphSet& Set(const std::string& family, float extrusion) {
    return cache_->Get({family, false, false, extrusion});
  }
  static GlyphCache* cache_;
};
GlyphCache* GlyphMeshes::cache_ = nullptr;

std::string Describe(const FontKey& key, int code) {
  return key.family + " " + std::to_string(key.extrusion) + " code " + std::to_string(code);
}

TEST_F(GlyphMeshes, EveryGlyphIsClosedAndFacesOutwards) {
  for (const FontKey& key : GameFontKeys()) {
    const GlyphSet& set = cache_->Get(key);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int code = 0; code < 256; ++code) {
      const GlyphMesh& glyph = set.Glyph(static_cast<uint8_t>(code));
      // A blank code has a front area of 0 and would fail the check for a positive area below.
      if (glyph.indices.empty()) continue;
      SCOPED_TRACE(Describe(key, code));
      EXPECT_EQ(UnpairedEdges(glyph), 0);
      EXPECT_EQ(MisorientedTriangles(glyph), 0);
      const double area = FrontFaceArea(glyph);
      EXPECT_GT(area, 0.0);
      // A straight extrusion holds its front area times its depth: an area of 0.3 at depth 0.2
      // gives 0.06. The tolerance scales with the area, so small and large glyphs are held to the
      // same relative error.
      EXPECT_NEAR(SignedVolume(glyph), area * key.extrusion, 1e-4 * area);
      EXPECT_EQ(glyph.ascent, TopOf(glyph));
    }
  }
}

TEST_F(GlyphMeshes, TextFontsDrawEveryPrintableLatinCharacter) {
  for (const char* family : {"Arial", "Arial Black"}) {
    const GlyphSet& set = Set(family, 1.0f);
    for (int code = 0x21; code < 0x100; ++code) {
      // Leaves out 0x7F to 0xA0 and 0xAD, which in Latin-1 are controls, the no-break space and
      // the soft hyphen.
      if (code == 0x7F || (code >= 0x80 && code < 0xA1) || code == 0xAD) continue;
      SCOPED_TRACE(std::string(family) + " code " + std::to_string(code));
      EXPECT_FALSE(set.Glyph(static_cast<uint8_t>(code)).indices.empty());
      EXPECT_GT(set.Glyph(static_cast<uint8_t>(code)).advance, 0.0f);
    }
    // The space has an advance and no geometry.
    EXPECT_TRUE(set.Glyph(' ').indices.empty());
    EXPECT_GT(set.Glyph(' ').advance, 0.0f);
  }
}

TEST_F(GlyphMeshes, FrontFacesMatchTheOutlineAreaAndLeaveHolesOpen) {
  for (const char* family : {"Arial", "Arial Black"}) {
    // The outline comes straight from the font file, so the expected area is not taken from the
    // mesh being tested.
    FontFace face(FindFontFile(family, false, false, {}));
    const GlyphSet& set = Set(family, 1.0f);
    for (char code : {'o', 'a', '0', 'P', 'B', '8'}) {
      SCOPED_TRACE(std::string(family) + " '" + code + "'");
      // The letters' contours neither cross nor overlap, so the non-zero
      // winding area is the sum of their signed areas: outer minus holes.
      const GlyphOutline outline = face.Outline(CharacterOf(family, code), kGlyphCurveToleranceEm);
      // With a single contour there would be no hole, and the comparison would say nothing about
      // holes being left open.
      ASSERT_GE(outline.contours.size(), 2u);
      double twice_area = 0.0;
      for (const Contour& c : outline.contours) twice_area += TwiceSignedArea(c);
      // The absolute value makes the check independent of direction: where outer contours run
      // clockwise, the sum is negative.
      EXPECT_NEAR(FrontFaceArea(set.Glyph(code)), std::abs(twice_area) / 2.0, 1e-6);
    }
  }
}

TEST_F(GlyphMeshes, ThePointInTheMiddleOfAnOIsUncoveredAndItsRingIsCovered) {
  for (const char* family : {"Arial", "Arial Black"}) {
    SCOPED_TRACE(family);
    const GlyphMesh& o = Set(family, 1.0f).Glyph('o');
    float left = 1e9f, right = -1e9f, bottom = 1e9f;
    for (size_t i = 0; i < o.positions.size(); i += 3) {
      left = std::min(left, o.positions[i]);
      right = std::max(right, o.positions[i]);
      bottom = std::min(bottom, o.positions[i + 1]);
    }
    const double middle_x = 0.5 * (left + right);
    // The ascent serves as the top edge, which is why the loop above gathers only the other three
    // sides.
    const double middle_y = 0.5 * (bottom + o.ascent);
    EXPECT_EQ(FrontTrianglesCovering(o, middle_x, middle_y), 0);
    // Just inside the outer edge, left of the middle: the stroke.
    EXPECT_EQ(FrontTrianglesCovering(o, left + 0.01, middle_y + 0.0013), 1);
  }
}

TEST_F(GlyphMeshes, TheTwoSymbolsAreDrawnAndOtherSymbolCodesAreBlank) {
  const GlyphSet& set = Set("Wingdings", 1.0f);
  // These are the two codes GameTexts draws in Wingdings. Both elements are int so that the braced
  // list has one type and the trace prints a number.
  for (int code : {int{'x'}, 0xE2}) {
    SCOPED_TRACE(code);
    const GlyphMesh& glyph = set.Glyph(static_cast<uint8_t>(code));
    EXPECT_FALSE(glyph.indices.empty());
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_GT(glyph.ascent, 0.3f);
  }
  for (int code : {int{'w'}, int{'A'}, 0}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(set.Glyph(static_cast<uint8_t>(code)).indices.empty());
  }
  // The ballot box with X has a frame with the cross inside: its middle is
  // covered by the cross, a point between frame and cross diagonal is not.
  const GlyphMesh& box = set.Glyph('x');
  float left = 1e9f, right = -1e9f, bottom = 1e9f;
  for (size_t i = 0; i < box.positions.size(); i += 3) {
    left = std::min(left, box.positions[i]);
    right = std::max(right, box.positions[i]);
    bottom = std::min(bottom, box.positions[i + 1]);
  }
  const double mx = 0.5 * (left + right), my = 0.5 * (bottom + box.ascent);
  const double half = 0.5 * (right - left);
  // The centre may lie on an edge between triangles of the cross, so more than one may cover it.
  EXPECT_GE(FrontTrianglesCovering(box, mx, my), 1);
  // For a box 0.8 wide, half is 0.4 and the probe sits 0.2 above the centre, between the upper
  // arms of the cross.
  EXPECT_EQ(FrontTrianglesCovering(box, mx, my + 0.5 * half), 0);
}

TEST_F(GlyphMeshes, ArialBlackIsHeavierThanArial) {
  for (char code : {'l', 'I', 'o'}) {
    SCOPED_TRACE(std::string(1, code));
    // The depths may differ because the front area does not depend on them.
    EXPECT_GT(FrontFaceArea(Set("Arial Black", 1.0f).Glyph(code)),
              1.3 * FrontFaceArea(Set("Arial", 0.2f).Glyph(code)));
  }
}

}  // namespace
}  // namespace velmoran
