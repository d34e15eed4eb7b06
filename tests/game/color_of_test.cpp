// SPDX-License-Identifier: MIT
// The colour table and its material colours.
#include "game/color_of.h"

#include <gtest/gtest.h>

namespace velmoran {
namespace {

TEST(ColorOf, TableOfCodesAndTheirMaterialColours) {
  struct Case {
    uint8_t code;
    uint32_t value;
    Color4 diffuse;
  };
  const Case cases[] = {
      {1, 0x0000FF, {1, 0, 0, 1}}, {2, 0x00FFFF, {1, 1, 0, 1}},
      {3, 0xFF0000, {0, 0, 1, 1}}, {4, 0xFFFF00, {0, 1, 1, 1}},
      {5, 0xFF00FF, {1, 0, 1, 1}}, {6, 0x00FF00, {0, 1, 0, 1}},
      {7, 0xFFFFFF, {1, 1, 1, 1}}, {8, 0x008080, {128 / 255.0f, 128 / 255.0f, 0, 1}},
      {0, 0x000000, {0, 0, 0, 1}}, {9, 0x000000, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(ColorOf(c.code), c.value);
    EXPECT_TRUE(DiffuseOf(ColorOf(c.code)) == c.diffuse);
  }
}

}  // namespace
}  // namespace velmoran
