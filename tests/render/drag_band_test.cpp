// SPDX-License-Identifier: MIT
// The band along the top of the main window's view that drags the window:
// no object of the scene lies in it as the stored camera sees the scene,
// whichever way the two window-command symbols have spun.
#include "scene/drag_band.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_view.h"

namespace velmoran {
namespace {

// The picture of the running game: the minimize arrow that the main form
// puts in place of the stored text (byte 0xE2 of the symbol font).
constexpr char kMinimizeArrow[] = "\xE2";
// The pick looks one pixel round the pixel asked about, so a step of three
// pixels covers every pixel of the band.
constexpr int kStep = 3;
// Only the two symbols move. They turn about their own centred upright axis,
// so their sweep is widest somewhere in a half turn; this much of the band's
// right end is searched at each angle of it.
constexpr int kSweepWidth = 45;
constexpr float kAngleStep = 15.0f;
constexpr int kAngles = 12;  // a half turn

// The first object picked in the band's columns [left, kDragBandRight), or
// none.
const SceneObject* PickedInBand(GlViewer& viewer, int left, std::string& where) {
  for (int y = 0; y < kDragBandBottom; y += kStep) {
    for (int x = left; x < kDragBandRight; x += kStep) {
      if (const SceneObject* picked = viewer.GetPickedObject(x, y)) {
        where = std::to_string(x) + ", " + std::to_string(y);
        return picked;
      }
    }
  }
  return nullptr;
}

TEST_F(LayoutView, NoObjectLiesInTheDragBandWhileTheSymbolsSpin) {
  layout_.SpaceText2->SetText(kMinimizeArrow);
  std::string where;
  const SceneObject* picked = PickedInBand(*viewer_, 0, where);
  EXPECT_EQ(picked, nullptr) << "at rest: " << picked->Name() << " at " << where;
  for (int turns = 1; turns < kAngles; ++turns) {
    layout_.SpaceText1->Turn(kAngleStep);
    layout_.SpaceText2->Turn(kAngleStep);
    picked = PickedInBand(*viewer_, kDragBandRight - kSweepWidth, where);
    EXPECT_EQ(picked, nullptr) << "symbols turned by " << turns * kAngleStep
                               << " degrees: " << picked->Name() << " at " << where;
  }
}

}  // namespace
}  // namespace velmoran
