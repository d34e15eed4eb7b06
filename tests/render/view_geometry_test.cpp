// SPDX-License-Identifier: MIT
// Where the stored layout lands on a 582 x 431 view, and how the view grows
// with its size, from the projection and camera transforms alone.
#include "platform/render/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

// Builds a ViewGeometry from the stored layout's camera and checks its matrices against fixed
// numbers, without drawing a frame. World points go through WorldToPixel to pixels counted from
// the top left, and the last test sends them back through PixelToWorld. Each test loads its own
// layout, so a camera moved in one cannot disturb another. A geometry has to be built after the
// camera is placed, because its matrices come from the camera as it stands at that call.
constexpr double kPi = 3.14159265358979323846;

// MakeViewGeometry takes two width and height pairs; these tests keep both equal.
ViewGeometry StoredView(const MainFormLayout& layout, int width = kMainFormWidth,
                        int height = kMainFormHeight) {
  return MakeViewGeometry(*layout.GLCamera1, width, height, width, height);
}

TEST(ViewGeometry, LayoutLandmarksFallWhereTheLayoutPutsThem) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = StoredView(layout);
  struct Row {
    std::string what;
    Vec3 world;
    float x, y;
  };
  const Row rows[] = {
      {"board top, near left corner", {-7.5f, 0.5f, 7.5f}, 33, 369},
      {"board top, near right corner", {7.5f, 0.5f, 7.5f}, 549, 369},
      {"board top, far left corner", {-7.5f, 0.5f, -7.5f}, 165, 127},
      {"board top, far right corner", {7.5f, 0.5f, -7.5f}, 417, 127},
      {"minimize symbol origin", AbsolutePosition(*layout.SpaceText2), 509, 32},
      {"close symbol origin", AbsolutePosition(*layout.SpaceText1), 547, 32},
      {"title origin", AbsolutePosition(*layout.SpaceText3), 291, 412},
      {"right end of the caption", AbsolutePosition(*layout.SpaceText4), 291, 110},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const PixelPoint p = WorldToPixel(view, row.world);
    // The near corners lie 258 pixels either side of the centre column (291 - 258 = 33, 291 + 258
    // = 549) and the far ones 126, so a sideways shift of the view would fail here.
    EXPECT_NEAR(p.x, row.x, 2.0f);
    EXPECT_NEAR(p.y, row.y, 2.0f);
  }
}

TEST(ViewGeometry, AnglesOfViewFollowTheViewSizeAndFocalLength) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = StoredView(layout);
  // A frustum's half angle has tangent 1 / P[0][0] (P[1][1] vertically).
  const double horizontal = 2 * std::atan(1.0 / view.projection.At(0, 0)) * 180 / kPi;
  const double vertical = 2 * std::atan(1.0 / view.projection.At(1, 1)) * 180 / kPi;
  // P[0][0] is about 1.299, so the half angle is atan(0.770), about 37.6 degrees, doubled to 75.2.
  // The vertical tangent is smaller by 431 / 582, which gives 59.4.
  EXPECT_NEAR(horizontal, 75.2, 0.1);
  EXPECT_NEAR(vertical, 59.4, 0.1);
  // The depth range: near plane FocalLength * 2 * 96 / (25.4 * 582), far
  // plane DepthOfView behind it.
  const float near_plane = 50.0f * 2 * 96 / (25.4f * 582);
  const Mat4& p = view.projection;
  // With P[2][2] = -(f + n) / (f - n) and P[2][3] = -2fn / (f - n), dividing by P[2][2] - 1 leaves
  // n and dividing by P[2][2] + 1 leaves f.
  EXPECT_NEAR(p.At(2, 3) / (p.At(2, 2) - 1.0f), near_plane, 1e-4f);
  // P[2][2] is about -1.013, so adding 1 cancels most of its digits and magnifies float rounding;
  // hence the looser tolerance.
  EXPECT_NEAR(p.At(2, 3) / (p.At(2, 2) + 1.0f), near_plane + 100.0f, 1e-2f);
}

TEST(ViewGeometry, ObjectsKeepTheirSizeInPixelsOnALargerView) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry small = StoredView(layout);
  struct Row {
    int width, height;
  };
  // The last size doubles the stored one, which tells a kept offset from a scaled picture: the
  // near left corner, 258 pixels left of centre, belongs at 582 - 258 = 324, not at 66. On the 431
  // wide view the same corner falls left of column 0 and is still computed.
  for (const Row& size : {Row{800, 600}, Row{431, 582}, Row{1164, 862}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const ViewGeometry large = StoredView(layout, size.width, size.height);
    for (const Vec3& corner : {Vec3{-7.5f, 0.5f, 7.5f}, Vec3{7.5f, 0.5f, -7.5f}}) {
      // The same offset from the view's centre, in pixels.
      const PixelPoint a = WorldToPixel(small, corner);
      const PixelPoint b = WorldToPixel(large, corner);
      EXPECT_NEAR(b.x - size.width / 2.0f, a.x - kMainFormWidth / 2.0f, 0.01f);
      EXPECT_NEAR(b.y - size.height / 2.0f, a.y - kMainFormHeight / 2.0f, 0.01f);
    }
  }
}

TEST(ViewGeometry, CameraLooksAtItsTargetFromWhereverItMoved) {
  MainFormLayout layout = LoadMainFormLayout();
  struct Row {
    float camera_x;
  };
  for (const Row row : {Row{0.0f}, Row{-4.0f}, Row{9.5f}}) {
    SCOPED_TRACE(row.camera_x);
    layout.GLCamera1->SetX(row.camera_x);
    const ViewGeometry view = StoredView(layout);
    // The target stays at the centre of the view; the board's top lies below
    // the eye.
    const PixelPoint centre = WorldToPixel(view, AbsolutePosition(*layout.Cube1));
    EXPECT_NEAR(centre.x, kMainFormWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kMainFormHeight / 2.0f, 1e-3f);
    // A camera misplaced along its line of sight would still centre the target, so the eye itself
    // must also map to the origin of eye space.
    const Vec3 eye_space = TransformPoint(view.view, AbsolutePosition(*layout.GLCamera1));
    EXPECT_NEAR(Length(eye_space), 0.0f, 1e-4f);
  }
}

TEST(ViewGeometry, PixelAndDepthGoBackToTheWorldPoint) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = StoredView(layout);
  for (const Vec3& p : {Vec3{0.0f, 0.5f, 0.0f}, Vec3{-6.75f, 0.5f, -6.75f},
                        Vec3{6.75f, 1.0f, 6.75f}, Vec3{27.0f, 0.0f, -30.0f}}) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z));
    // PixelToWorld is given depth in 0 to 1, while normalized device z runs from -1 to 1; z = 0
    // becomes 0.5. The pixel is passed on unrounded, which is what lets the tight tolerance hold.
    const Vec3 ndc = TransformPoint(view.projection * view.view, p);
    const Vec3 back = PixelToWorld(view, WorldToPixel(view, p), (ndc.z + 1.0f) / 2.0f);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
  }
}

}  // namespace
}  // namespace velmoran
