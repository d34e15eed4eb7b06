// SPDX-License-Identifier: MIT
// The stored layout: the board's grid.
#include <gtest/gtest.h>

#include "scene/main_form_layout.h"
#include "tests/scene_printers.h"

namespace velmoran {
namespace {

TEST(BoardGrid, HasElevenLinesEachWayOnTheTopFaceEdges) {
  MainFormLayout layout = LoadMainFormLayout();
  const auto& segments = layout.XYZGrid1->Segments();
  // A wrong count has to end the test here, since the loop reads up to segments[21].
  ASSERT_EQ(segments.size(), 22u);
  // Multiples of 1.5 are exact in float, so the points can be compared without a tolerance.
  const float lines[] = {-7.5f, -6.0f, -4.5f, -3.0f, -1.5f, 0.0f, 1.5f, 3.0f, 4.5f, 6.0f, 7.5f};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    const LineSegment& along_x = segments[i];
    EXPECT_EQ(along_x.from, (Vec3{-7.5f, 0.0f, lines[i]}));
    EXPECT_EQ(along_x.to, (Vec3{7.5f, 0.0f, lines[i]}));
    // Order matters: the lines along x come first, so i = 3 checks segments[3] at z = -3 and
    // segments[14] at x = -3.
    const LineSegment& along_z = segments[11 + i];
    EXPECT_EQ(along_z.from, (Vec3{lines[i], 0.0f, -7.5f}));
    EXPECT_EQ(along_z.to, (Vec3{lines[i], 0.0f, 7.5f}));
  }
}

}  // namespace
}  // namespace velmoran
