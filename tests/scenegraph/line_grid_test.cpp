// SPDX-License-Identifier: MIT
// The board's grid: which segments the sampling scales give.
#include "platform/scene/line_grid.h"

#include <gtest/gtest.h>

namespace velmoran {
namespace {

TEST(LineGrid, SamplesStartAtTheLowestStepMultipleAndStopAtTheLastBelowMax) {
  EXPECT_EQ(
      Samples({-8.0f, 8.0f, 1.5f, 0.0f}),
      (std::vector<float>{-7.5f, -6.0f, -4.5f, -3.0f, -1.5f, 0.0f, 1.5f, 3.0f, 4.5f, 6.0f, 7.5f}));
  EXPECT_EQ(Samples({-7.0f, 7.0f, 2.0f, 0.0f}),
            (std::vector<float>{-6.0f, -4.0f, -2.0f, 0.0f, 2.0f, 4.0f, 6.0f}));
  // The tolerance keeps a last sample that lands on max through rounding.
  EXPECT_EQ(Samples({0.0f, 0.3f, 0.1f, 0.0f}).size(), 4u);
}

}  // namespace
}  // namespace velmoran
