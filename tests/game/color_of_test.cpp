// SPDX-License-Identifier: MIT
// The colours of the balls: seven that a player tells apart at a glance,
// black for codes outside the table, and the material colour a value gives.
#include "game/color_of.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace velmoran {
namespace {

// The value's channels, red first (red is its low byte).
std::array<uint32_t, 3> ChannelsOf(uint32_t value) {
  return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

TEST(ColorOf, TheBallCodesGiveSevenDistinctColoursOfFullChannels) {
  std::set<uint32_t> colours;
  for (uint8_t code = 1; code <= kBallColours; ++code) {
    SCOPED_TRACE(static_cast<int>(code));
    const uint32_t value = ColorOf(code);
    EXPECT_NE(value, 0u) << "black, the colour of no ball";
    // Each channel full on or off: the lit balls keep hues that stay apart.
    for (uint32_t channel : ChannelsOf(value))
      EXPECT_TRUE(channel == 0 || channel == 0xFF) << channel;
    colours.insert(value);
  }
  EXPECT_EQ(colours.size(), kBallColours);
}

TEST(ColorOf, TheCodeAfterTheBallsIsADifferentColourAndOthersAreBlack) {
  const uint32_t extra = ColorOf(kBallColours + 1);
  EXPECT_NE(extra, 0u);
  for (uint8_t code = 1; code <= kBallColours; ++code) EXPECT_NE(ColorOf(code), extra) << int(code);
  for (uint8_t code : {0, kBallColours + 2, 100, 255}) EXPECT_EQ(ColorOf(code), 0u) << int(code);
}

TEST(DiffuseOf, EachChannelIsItsByteOverTheFullScaleAndTheColourIsOpaque) {
  struct Case {
    uint32_t value;
    Color4 diffuse;
  };
  const Case cases[] = {
      {0x000000, {0, 0, 0, 1}},
      {0xFFFFFF, {1, 1, 1, 1}},
      {0x000033, {0.2f, 0, 0, 1}},
      {0x806600, {0, 0.4f, 128 / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Color4 diffuse = DiffuseOf(c.value);
    EXPECT_FLOAT_EQ(diffuse.r, c.diffuse.r);
    EXPECT_FLOAT_EQ(diffuse.g, c.diffuse.g);
    EXPECT_FLOAT_EQ(diffuse.b, c.diffuse.b);
    EXPECT_FLOAT_EQ(diffuse.a, c.diffuse.a);
  }
}

}  // namespace
}  // namespace velmoran
