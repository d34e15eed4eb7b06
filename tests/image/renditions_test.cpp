// SPDX-License-Identifier: MIT
// The choice of a picture's rendition for a window's density: the one made
// for it where there is one, else the least dense one above it scaled down,
// else the densest scaled up; drawn at the picture's natural size.
#include "platform/image/renditions.h"

#include <gtest/gtest.h>

#include <string>

namespace velmoran {
namespace {

Image Blank(int width, int height) {
  return Image{width, height, 3, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
}

TEST(Renditions, TheOneMadeForTheDensityElseTheNextDenserElseTheDensest) {
  // A picture of 390 x 138 logical pixels on a window as wide.
  const std::vector<Rendition> both = {{Blank(390, 138), 1}, {Blank(780, 276), 2}};
  const std::vector<Rendition> denser_first = {both[1], both[0]};
  const std::vector<Rendition> small_only = {both[0]};
  const std::vector<Rendition> small_bad = {{Image{}, 1}, both[1]};
  const struct {
    const char* what;
    const std::vector<Rendition>& renditions;
    int target_pixels;  // across the 390 logical pixels
    int density, width, height;
  } cases[] = {
      {"96 dpi", both, 390, 1, 390, 138},
      {"a little above 96 dpi", both, 391, 2, 391, 138},
      {"144 dpi", both, 585, 2, 585, 207},
      {"192 dpi", both, 780, 2, 780, 276},
      {"192 dpi, the denser listed first", denser_first, 780, 2, 780, 276},
      {"96 dpi, the denser listed first", denser_first, 390, 1, 390, 138},
      {"288 dpi", both, 1170, 2, 1170, 414},
      {"below 96 dpi", both, 195, 1, 195, 69},
      {"192 dpi with the smaller alone", small_only, 780, 1, 780, 276},
      {"96 dpi with the smaller bad", small_bad, 390, 2, 390, 138},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChosenRendition chosen = ChooseRendition(c.renditions, 390, c.target_pixels);
    ASSERT_NE(chosen.image, nullptr);
    EXPECT_EQ(chosen.image->width, 390 * c.density);
    EXPECT_EQ(chosen.width, c.width);
    EXPECT_EQ(chosen.height, c.height);
  }
}

TEST(Renditions, NothingToDrawWithoutAGoodOne) {
  EXPECT_EQ(ChooseRendition({}, 390, 780).image, nullptr);
  EXPECT_EQ(ChooseRendition({{Image{}, 1}, {Image{}, 2}}, 390, 780).image, nullptr);
}

// A picture smaller than the window keeps its natural size: it is drawn at
// its size in logical pixels times the window's density, not stretched.
TEST(Renditions, APictureSmallerThanTheWindowKeepsItsNaturalSize) {
  const ChosenRendition chosen = ChooseRendition({{Blank(100, 50), 1}}, 400, 600);
  ASSERT_NE(chosen.image, nullptr);
  EXPECT_EQ(chosen.width, 150);
  EXPECT_EQ(chosen.height, 75);
}

}  // namespace
}  // namespace velmoran
