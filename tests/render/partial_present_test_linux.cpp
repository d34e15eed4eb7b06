// SPDX-License-Identifier: MIT
// On X11 the viewer shows only the part of a frame that changed, and keeps
// its back buffer for the next frame.
#include <gtest/gtest.h>

#include "layout_view.h"

namespace velmoran {
namespace {

TEST_F(LayoutView, OnlyTheChangedPartOfAFrameIsShown) {
  // Mark the back buffer's bottom-left corner, far from the symbols: a
  // frame that shows only what changed leaves the window's corner alone.
  const Rgb corner_before = FrameImage::ReadWindow(window_->window()).At(2, kMainFormHeight - 3);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 8, 8);
  glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  layout_.SpaceText1->Turn(3);
  ASSERT_TRUE(viewer_->Paint());
  const Rgb corner = FrameImage::ReadWindow(window_->window()).At(2, kMainFormHeight - 3);
  EXPECT_EQ(MaxChannelDifference(corner, corner_before), 0)
      << "the window shows " << corner.r << ", " << corner.g << ", " << corner.b;
  // A whole frame mends the mark.
  viewer_->Invalidate();
  ASSERT_TRUE(viewer_->Paint());
  EXPECT_EQ(MaxChannelDifference(frame_.At(2, kMainFormHeight - 3), corner_before), 0);
}

}  // namespace
}  // namespace velmoran
