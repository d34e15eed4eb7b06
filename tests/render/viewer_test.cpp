// SPDX-License-Identifier: MIT
// The GL viewer on the stored layout: what is drawn where, picking, the world
// point under a pixel, and when frames are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "layout_view.h"

namespace velmoran {
namespace {

// Drives a viewer over the stored layout and compares what it draws and answers with values
// computed from the scene. Most tests turn a world point into a whole pixel with PixelOf, then
// read that pixel's colour from frame_ or ask viewer_ what lies there. Others change objects in
// layout_ and call Paint, whose result and the frames_ counter tell whether a frame was drawn.
// They rely on the fixture having drawn exactly one frame beforehand. Where the window itself
// matters, its contents are read back and compared with an earlier reading or with a full redraw.
constexpr Color4 kBallColor{0.0f, 0.4f, 1.0f, 1.0f};

// Where the fixed-function pipeline lights a vertex at `p` with normal `n`:
// global ambient 0.2, one point light at `light` with ambient 0 and diffuse 1,
// constant attenuation 1, no specular.
Rgb FixedFunctionColor(const Material& m, const Vec3& p, const Vec3& n, const Vec3& light) {
  constexpr float kGlobalAmbient = 0.2f, kLightAmbient = 0.0f, kLightDiffuse = 1.0f;
  // The direction runs from the vertex to the light, and a face turned away is clamped to 0 so
  // that it keeps its ambient part instead of going darker. With ambient 0.2, diffuse 0.8 and
  // n_dot_l 0.5 a channel is 0.2 * 0.2 + 0.5 * 0.8 = 0.44.
  const float n_dot_l = std::max(Dot(n, Normalized(light - p)), 0.0f);
  const auto channel = [&](float ambient, float diffuse) {
    return kGlobalAmbient * ambient + kLightAmbient * ambient + n_dot_l * kLightDiffuse * diffuse;
  };
  return ToRgb({channel(m.ambient.r, m.diffuse.r), channel(m.ambient.g, m.diffuse.g),
                channel(m.ambient.b, m.diffuse.b), 1.0f});
}

// A corner of the board's top face; the tests supply its height, 0.5, and use the signs of x and z
// to step towards or away from the centre.
struct Corner {
  std::string name;
  float x, z;
};
const Corner kTopCorners[] = {{"near left", -7.5f, 7.5f},
                              {"near right", 7.5f, 7.5f},
                              {"far left", -7.5f, -7.5f},
                              {"far right", 7.5f, -7.5f}};

TEST_F(LayoutView, BoardTopIsDrawnJustInsideItsCornersAndBackgroundJustOutside) {
  const Rgb background = ToRgb(kBackgroundColor);
  for (const Corner& c : kTopCorners) {
    SCOPED_TRACE(c.name);
    const float sx = c.x > 0 ? 1.0f : -1.0f, sz = c.z > 0 ? 1.0f : -1.0f;
    int x, y;
    // For the near left corner this samples (-7.1, 7.1), and the outside sample below is (-7.9,
    // 7.5). The inside point moves along both axes to clear the grid lines on the two edges; the
    // outside one needs only x to leave the board.
    PixelOf({c.x - 0.4f * sx, 0.5f, c.z - 0.4f * sz}, x, y);
    const Rgb inside = frame_.At(x, y);
    EXPECT_GT(MaxChannelDifference(inside, background), 20);
    EXPECT_GT(inside.r + inside.g + inside.b, 200);  // not a black grid line
    PixelOf({c.x + 0.4f * sx, 0.5f, c.z}, x, y);
    EXPECT_LE(MaxChannelDifference(frame_.At(x, y), background), 1);
  }
}

TEST_F(LayoutView, BoardTopIsLitAsTheFixedFunctionPipelineLightsItsCorners) {
  const Vec3 light = AbsolutePosition(*layout_.GLLightSource1);
  for (const Corner& c : kTopCorners) {
    SCOPED_TRACE(c.name);
    // Close to a corner the shading interpolated between the face's vertices
    // is that vertex's colour.
    const float sx = c.x > 0 ? 1.0f : -1.0f, sz = c.z > 0 ? 1.0f : -1.0f;
    int x, y;
    PixelOf({c.x - 0.3f * sx, 0.5f, c.z - 0.3f * sz}, x, y);
    // The expected colour is computed at the corner itself, although the pixel lies 0.3 inside it;
    // the tolerance of 4 levels takes up that small difference.
    const Rgb expected =
        FixedFunctionColor(layout_.Cube1->FrontMaterial(), {c.x, 0.5f, c.z}, {0, 1, 0}, light);
    const Rgb drawn = frame_.At(x, y);
    EXPECT_LE(MaxChannelDifference(drawn, expected), 4)
        << "drawn " << drawn.r << "," << drawn.g << "," << drawn.b << " expected " << expected.r
        << "," << expected.g << "," << expected.b;
  }
}

TEST_F(LayoutView, PicksTheNearestObjectDrawnAroundThePixel) {
  // No Paint follows the ball's arrival, so the picks below must see the current scene and not the
  // last frame drawn.
  AddBall("Sphere34", -3.75f, -2.25f, kBallColor);
  const Vec3 ball{-3.75f, 1.0f, -2.25f};
  // The ball's silhouette edges, one pixel in: the 3 x 3 pixels there hold
  // both the ball and the board behind it.
  int left_x, right_x, ball_x, ball_y;
  PixelOf(ball, ball_x, ball_y);
  // Only the column is taken from these points; the row stays that of the ball's centre, where the
  // silhouette is about at its widest.
  left_x = static_cast<int>(std::lround(WorldToPixel(view_, ball - Vec3{0.48f, 0, 0}).x)) + 1;
  right_x = static_cast<int>(std::lround(WorldToPixel(view_, ball + Vec3{0.48f, 0, 0}).x)) - 1;
  struct Row {
    std::string what;
    Vec3 world;
    std::string expected;  // empty: nothing
  };
  const Row rows[] = {
      {"the centre of a cell", {2.25f, 0.5f, 3.75f}, "Cube1"},
      {"a far cell", {6.75f, 0.5f, -6.75f}, "Cube1"},
      {"a grid line between two cells", {0.0f, 0.53f, 3.75f}, "XYZGrid1"},
      {"a grid line along the near edge", {-6.8f, 0.53f, 7.5f}, "XYZGrid1"},
      {"the board's front face", {-6.8f, 0.0f, 7.5f}, "Cube1"},
      {"the light, which is not drawn", AbsolutePosition(*layout_.GLLightSource1), "Cube1"},
      {"the title", PointOnText(*layout_.SpaceText3), "SpaceText3"},
      {"the close symbol", PointOnText(*layout_.SpaceText1), "SpaceText1"},
      {"the minimize symbol", PointOnText(*layout_.SpaceText2), "SpaceText2"},
      {"the caption", PointOnText(*layout_.SpaceText4), "SpaceText4"},
      {"the score", PointOnText(*layout_.SpaceText5), "SpaceText5"},
      {"a ball", ball, "Sphere34"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int x, y;
    PixelOf(row.world, x, y);
    SceneObject* picked = viewer_->GetPickedObject(x, y);
    // A miss becomes an empty name, so it fails with a readable message instead of dereferencing
    // null.
    EXPECT_EQ(picked == nullptr ? "" : picked->Name(), row.expected);
  }
  for (int x : {left_x, right_x}) {
    SCOPED_TRACE("ball edge at x " + std::to_string(x));
    SceneObject* picked = viewer_->GetPickedObject(x, ball_y);
    EXPECT_EQ(picked == nullptr ? "" : picked->Name(), "Sphere34");
    // A few pixels out the ball is no longer among them.
    const int out = x < ball_x ? x - 3 : x + 3;
    picked = viewer_->GetPickedObject(out, ball_y);
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(picked->Name(), "Sphere34");
  }
}

TEST_F(LayoutView, PicksNothingOnTheBackgroundOrOutsideTheView) {
  // (0, 0) and (581, 430) are the extreme pixels inside the view; the last two points lie outside
  // it and must give null as well.
  const struct {
    int x, y;
  } pixels[] = {{10, 10}, {5, 425}, {291, 60}, {0, 0}, {581, 430}, {-5, 200}, {700, 900}};
  for (const auto& p : pixels) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    EXPECT_EQ(viewer_->GetPickedObject(p.x, p.y), nullptr);
  }
}

TEST_F(LayoutView, HiddenRestartTextIsNeverPickedUntilShown) {
  int x, y;
  PixelOf(PointOnText(*layout_.SpaceText6), x, y);
  // The check is for "not this text" and not for null, since another object may lie under the same
  // pixel. The pixel is computed once, while the text is hidden, and stays valid because
  // visibility does not move it.
  EXPECT_NE(viewer_->GetPickedObject(x, y), layout_.SpaceText6);
  layout_.SpaceText6->SetVisible(true);
  EXPECT_EQ(viewer_->GetPickedObject(x, y), layout_.SpaceText6);
  layout_.SpaceText6->SetVisible(false);
  EXPECT_NE(viewer_->GetPickedObject(x, y), layout_.SpaceText6);
}

TEST_F(LayoutView, WorldPointUnderACellCentreLiesOnTheBoardTop) {
  struct Row {
    int x_index, z_index;
  };
  for (const Row row : {Row{1, 10}, Row{10, 10}, Row{5, 5}, Row{1, 1}, Row{10, 1}, Row{7, 3}}) {
    SCOPED_TRACE(std::to_string(row.x_index) + ", " + std::to_string(row.z_index));
    // Cells are 1.5 wide and indexed from 1 to 10: index 1 gives -6.75, index 10 gives 6.75, and
    // the row {7, 3} gives x 2.25 and z -3.75.
    const Vec3 centre{-7.5f + 1.5f * (row.x_index - 0.5f), 0.5f,
                      -7.5f + 1.5f * (row.z_index - 0.5f)};
    int x, y;
    PixelOf(centre, x, y);
    const Vec3 world = viewer_->PixelRayToWorld(x, y);
    // Rounding to a whole pixel slides the hit along the flat top, which shifts x and z by a few
    // hundredths but leaves y at 0.5, so y gets the tighter bound.
    EXPECT_NEAR(world.x, centre.x, 0.05f);
    EXPECT_NEAR(world.z, centre.z, 0.05f);
    EXPECT_NEAR(world.y, 0.5f, 1e-3f);
  }
}

TEST_F(LayoutView, WorldPointFindsTheSurfaceInFront) {
  AddBall("Sphere55", -0.75f, -0.75f, kBallColor);
  struct Row {
    std::string what;
    Vec3 world;
  };
  const Row rows[] = {
      {"the board's front face", {-6.8f, 0.0f, 7.5f}},
      {"the top of a ball, nearer than the board", {-0.75f, 1.48f, -0.75f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int x, y;
    PixelOf(row.world, x, y);
    const Vec3 world = viewer_->PixelRayToWorld(x, y);
    EXPECT_NEAR(world.x, row.world.x, 0.05f);
    // On an upright face or a curved ball the height changes with the pixel too, so y has the same
    // slack as x and z here.
    EXPECT_NEAR(world.y, row.world.y, 0.05f);
    EXPECT_NEAR(world.z, row.world.z, 0.05f);
  }
}

TEST_F(LayoutView, PickingLeavesTheDisplayedFrameAlone) {
  const FrameImage shown = FrameImage::ReadWindow(window_->window());
  // Without this match the comparison after the picks would start from a window that never held
  // the frame.
  ASSERT_TRUE(shown == frame_) << "the window does not show the frame drawn";
  for (const Vec3& p : {Vec3{0, 0.5f, 0}, Vec3{0, 0.53f, 3.0f}, PointOnText(*layout_.SpaceText3)}) {
    int x, y;
    PixelOf(p, x, y);
    viewer_->GetPickedObject(x, y);
    viewer_->PixelRayToWorld(x, y);
  }
  EXPECT_TRUE(FrameImage::ReadWindow(window_->window()) == shown);
  // Nor is a frame due because of them.
  EXPECT_EQ(frames_, 1);
  EXPECT_FALSE(viewer_->Paint());
}

TEST_F(LayoutView, DrawsAFrameOnlyWhenSomethingChanged) {
  ASSERT_EQ(frames_, 1);
  EXPECT_FALSE(viewer_->Paint());
  EXPECT_EQ(frames_, 1);
  // One change makes one frame due, and the Paint that draws it also clears the need, so the
  // following Paint returns false.
  layout_.SpaceText5->SetText("12");
  EXPECT_TRUE(viewer_->Paint());
  EXPECT_EQ(frames_, 2);
  EXPECT_FALSE(viewer_->Paint());
  layout_.GLCamera1->SetX(0.1f);
  EXPECT_TRUE(viewer_->Paint());
  EXPECT_EQ(frames_, 3);
  // Nothing in the scene changed since the last frame; Invalidate alone has to make the next one
  // due.
  viewer_->Invalidate();
  EXPECT_TRUE(viewer_->Paint());
  EXPECT_FALSE(viewer_->Paint());
  EXPECT_EQ(frames_, 4);
}

TEST_F(LayoutView, PaintHandlerDrawsNothingOnceTheViewerIsGone) {
  const std::function<void()> paint = viewer_->PaintHandler();
  layout_.SpaceText5->SetText("3");
  paint();
  EXPECT_EQ(frames_, 2);
  // The copied handler outlives the viewer and must notice that it is gone. The text changes again
  // afterwards, so a frame would be due if the viewer still existed.
  viewer_.reset();
  layout_.SpaceText5->SetText("4");
  paint();
  EXPECT_EQ(frames_, 2);
}

TEST_F(LayoutView, FramesShownInPartShowWhatAWholeFrameShows) {
  Sphere* ball = AddBall("Sphere55", -0.7f, -0.7f, {1, 0, 0, 1});
  // Shows the ball first, so that each change below starts from a window that is already up to
  // date.
  ASSERT_TRUE(viewer_->Paint());
  struct Row {
    std::string what;
    std::function<void()> change;
  };
  // The changes build on one another in this order. Once "the ball goes" has destroyed it, ball
  // dangles, so a row that uses it has to come earlier.
  const Row rows[] = {
      {"the symbols turn",
       [&] {
         layout_.SpaceText1->Turn(3);
         layout_.SpaceText2->Turn(3);
       }},
      {"the ball bounces", [&] { ball->SetY(1.2f); }},
      {"the score changes", [&] { layout_.SpaceText5->SetText("15"); }},
      {"the ball goes", [&] { layout_.Cube1->DestroyChild(ball); }},
      {"the restart text shows", [&] { layout_.SpaceText6->SetVisible(true); }},
      {"the camera moves", [&] { layout_.GLCamera1->SetX(0.3f); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.change();
    ASSERT_TRUE(viewer_->Paint());
    // Read before Invalidate, because the full redraw that serves as the reference overwrites the
    // window.
    const FrameImage shown = FrameImage::ReadWindow(window_->window());
    viewer_->Invalidate();
    ASSERT_TRUE(viewer_->Paint());
    // Within the rounding by which the cached picture and a frame drawn
    // from nothing may differ, as the renderer's own tests allow.
    const FrameDifference d = FrameImage::Compare(FrameImage::ReadWindow(window_->window()), shown);
    EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
  }
}

TEST_F(LayoutView, NothingIsDrawnWhileTheWindowIsHidden) {
  SDL_HideWindow(window_->window());
  layout_.SpaceText5->SetText("7");
  EXPECT_FALSE(viewer_->Paint());
  layout_.SpaceText1->Turn(3);
  EXPECT_FALSE(viewer_->Paint());
  EXPECT_EQ(frames_, 1);
  SDL_ShowWindow(window_->window());
  // The two changes made while hidden are still pending and are drawn together, so the count goes
  // from 1 to 2 and not to 3.
  ASSERT_TRUE(viewer_->Paint());
  EXPECT_EQ(frames_, 2);
  // Shown again, the window gets the whole frame.
  const FrameImage shown = FrameImage::ReadWindow(window_->window());
  viewer_->Invalidate();
  ASSERT_TRUE(viewer_->Paint());
  const FrameDifference d = FrameImage::Compare(FrameImage::ReadWindow(window_->window()), shown);
  EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
}

TEST_F(LayoutView, ChangingTheScoreMovesItsPixelsOnly) {
  // A copy is needed because Paint replaces the contents of frame_.
  const FrameImage before = frame_;
  layout_.SpaceText5->SetText("1234");
  ASSERT_TRUE(viewer_->Paint());
  // The score grows to the right from x = 9: pixels right of its origin that
  // were background now show its glyphs; the caption stays as it was. (The
  // glyphs lean back, so their tops come out a little left of the origin.)
  int x0, y0;
  PixelOf(AbsolutePosition(*layout_.SpaceText5), x0, y0);
  int changed_right = 0, changed_left = 0;
  // Rows count downwards and the text stands on its origin, so the scan takes the origin's row and
  // up to 40 above it, stopping at the top of the view. With the origin at x = 9, the margin of 5
  // makes columns 0 to 3 count as left.
  for (int y = std::max(0, y0 - 40); y <= y0; ++y) {
    for (int x = 0; x < kMainFormWidth; ++x) {
      if (MaxChannelDifference(before.At(x, y), frame_.At(x, y)) == 0) continue;
      (x >= x0 - 5 ? changed_right : changed_left)++;
    }
  }
  EXPECT_GT(changed_right, 50);
  EXPECT_EQ(changed_left, 0);
}

TEST(GlViewer, RefusesAWindowMadeWithoutOpenGl) {
  GlWindow window(64, 64, 0);
  // Makes sure the window exists, so that the exception below comes from its lack of OpenGL and
  // not from a null window.
  ASSERT_NE(window.window(), nullptr);
  MainFormLayout layout = LoadMainFormLayout();
  EXPECT_THROW(
      GlViewer(window.window(), *layout.GLScene1, *layout.GLCamera1, kBackgroundColor, nullptr),
      std::runtime_error);
}

}  // namespace
}  // namespace velmoran
