// SPDX-License-Identifier: MIT
// The icon artwork and its XPM reader.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "assets/built_in_pictures.h"
#include "platform/image/xpm.h"

namespace velmoran {
namespace {

using Rgba = std::tuple<int, int, int, int>;

// Rows lie one after another with four bytes a pixel, so in an image 3 wide the pixel (1, 1)
// starts at byte (1 * 3 + 1) * 4 = 16. Nothing is checked here: the caller must pass a
// four-channel image and a position inside it.
Rgba PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Icon, BothSizesAreSixteenColourPicturesWithATransparentBorder) {
  const struct {
    const char* name;
    const char* const* xpm;
    int size;
  } icons[] = {{"16 x 16", IconXpm16(), 16}, {"32 x 32", IconXpm32(), 32}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.name);
    const Image image = ParseXpm(icon.xpm);
    ASSERT_EQ(image.width, icon.size);
    ASSERT_EQ(image.height, icon.size);
    ASSERT_EQ(image.channels, 4);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(icon.size * icon.size * 4));
    // Distinct values of all four channels are collected, so the transparent colour takes one of
    // the sixteen places.
    std::set<Rgba> colours;
    for (int y = 0; y < icon.size; ++y) {
      for (int x = 0; x < icon.size; ++x) colours.insert(PixelAt(image, x, y));
    }
    EXPECT_LE(colours.size(), 16u);
    EXPECT_GE(colours.size(), 8u) << "hardly a picture";
    EXPECT_EQ(PixelAt(image, 0, 0), Rgba(0, 0, 0, 0));
    EXPECT_EQ(std::get<3>(PixelAt(image, icon.size / 2, icon.size / 2)), 255);
  }
}

TEST(Xpm, ReadsColoursTransparencyAndTwoCharacterKeys) {
  // The header gives width 3, height 2, three colours and one character per pixel. The colours mix
  // upper and lower case hex digits, and both must be read.
  const char* const one_char[] = {"3 2 3 1",  "a c #FF0000", "b c #00ff80",
                                  ". c None", "ab.",         ".ba"};
  const Image a = ParseXpm(one_char);
  ASSERT_EQ(a.width, 3);
  ASSERT_EQ(a.height, 2);
  EXPECT_EQ(PixelAt(a, 0, 0), Rgba(255, 0, 0, 255));
  EXPECT_EQ(PixelAt(a, 1, 0), Rgba(0, 255, 128, 255));
  // None clears the colour bytes too, not only alpha, which is why the icons' corner can be
  // compared with four zeros.
  EXPECT_EQ(PixelAt(a, 2, 0), Rgba(0, 0, 0, 0));
  // The second row starts with the transparent key, so this pixel comes out right only if the
  // reader moves on by a whole row.
  EXPECT_EQ(PixelAt(a, 1, 1), Rgba(0, 255, 128, 255));

  // Both keys begin with the same letter, so a reader that compared one character would mix them
  // up. The row "abaa" is two pixels, ab and then aa: 0x10 puts 16 into red first and into blue
  // second.
  const char* const two_chars[] = {"2 1 2 2", "aa c #000010", "ab c #100000", "abaa"};
  const Image b = ParseXpm(two_chars);
  ASSERT_EQ(b.width, 2);
  EXPECT_EQ(PixelAt(b, 0, 0), Rgba(16, 0, 0, 255));
  EXPECT_EQ(PixelAt(b, 1, 0), Rgba(0, 0, 16, 255));
}

TEST(Xpm, MalformedArtworkIsAnError) {
  const char* const bad_header[] = {"3 x 1 1", "a c #000000", "aaa"};
  const char* const zero_size[] = {"0 1 1 1", "a c #000000", ""};
  const char* const bad_colour[] = {"1 1 1 1", "a c red", "a"};
  const char* const bad_hex[] = {"1 1 1 1", "a c #00GG00", "a"};
  const char* const no_colour_key[] = {"1 1 1 1", "a m #000000", "a"};
  const char* const undeclared[] = {"2 1 1 1", "a c #000000", "ab"};
  const char* const short_row[] = {"3 1 1 1", "a c #000000", "aa"};
  const struct {
    const char* name;
    const char* const* lines;
  } cases[] = {{"bad header", bad_header},       {"zero size", zero_size},
               {"named colour", bad_colour},     {"bad hex digits", bad_hex},
               {"no colour key", no_colour_key}, {"undeclared colour", undeclared},
               {"short row", short_row}};
  // Each array breaks one rule, and the trace names which one. ParseXpm gets a bare pointer
  // without a line count, so the header alone tells it how many lines there are to read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ParseXpm(c.lines), XpmError);
  }
}

}  // namespace
}  // namespace velmoran
