// SPDX-License-Identifier: MIT
// The renderer on a context of its own: glyph geometry is uploaded once
// however the texts change, and a drawable larger than the logical view keeps
// the layout's look at the full resolution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gl_window.h"
#include "platform/render/gl_renderer.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

TEST(GlRenderer, ChangingTextsReusesTheBuiltGlyphs) {
  GlWindow window(kMainFormWidth, kMainFormHeight);
  ASSERT_NE(window.window(), nullptr);
  GlContext context(window.window());
  GlRenderer renderer;
  MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                             kMainFormWidth, kMainFormHeight);
  renderer.DrawFrame(*layout.GLScene1, view, kBackgroundColor);
  const int built = renderer.Glyphs().GlyphsBuilt();
  // The five visible texts, each laid out once.
  EXPECT_EQ(renderer.TextMeshesBuilt(), 5);
  int laid_out = renderer.TextMeshesBuilt();
  for (const char* score : {"1", "25", "100", "9876543210"}) {
    SCOPED_TRACE(score);
    layout.SpaceText5->SetText(score);
    const bool restart_shows = !layout.SpaceText6->Visible();
    layout.SpaceText6->SetVisible(restart_shows);
    renderer.DrawFrame(*layout.GLScene1, view, kBackgroundColor);
    EXPECT_EQ(renderer.Glyphs().GlyphsBuilt(), built);
    // The score again, and the restart text the first time it shows.
    laid_out += score == std::string("1") ? 2 : 1;
    EXPECT_EQ(renderer.TextMeshesBuilt(), laid_out);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlRenderer, LargerDrawableShowsTheLogicalViewAtFullResolution) {
  constexpr int kScale = 2;
  GlWindow window(kMainFormWidth * kScale, kMainFormHeight * kScale);
  ASSERT_NE(window.window(), nullptr);
  GlContext context(window.window());
  GlRenderer renderer;
  MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry logical = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                                kMainFormWidth, kMainFormHeight);
  const ViewGeometry dense = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                              kMainFormWidth * kScale, kMainFormHeight * kScale);
  renderer.DrawFrame(*layout.GLScene1, dense, kBackgroundColor);
  const FrameImage frame =
      FrameImage::Read(GL_BACK, kMainFormWidth * kScale, kMainFormHeight * kScale);
  const Rgb background = ToRgb(kBackgroundColor);
  struct Row {
    std::string what;
    Vec3 world;
    bool board;
  };
  const Row rows[] = {
      {"inside the near left corner", {-7.2f, 0.5f, 7.2f}, true},
      {"inside the far right corner", {7.2f, 0.5f, -7.2f}, true},
      {"left of the near left corner", {-7.8f, 0.5f, 7.5f}, false},
      {"right of the far right corner", {7.8f, 0.5f, -7.5f}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The logical pixel, and the physical pixels it covers.
    const PixelPoint p = WorldToPixel(logical, row.world);
    const int x = static_cast<int>(std::floor(p.x * kScale));
    const int y = static_cast<int>(std::floor(p.y * kScale));
    const int difference = MaxChannelDifference(frame.At(x, y), background);
    if (row.board) {
      EXPECT_GT(difference, 20);
    } else {
      EXPECT_LE(difference, 1);
    }
  }
}

}  // namespace
}  // namespace velmoran
