// SPDX-License-Identifier: MIT
#include "layout_view.h"

#include <cmath>

namespace velmoran {

// Shows the stored layout in a real window and lets a test ask where a world point or a text lands
// on it. Setup paints once, and the viewer's callback copies the back buffer into the frame that
// tests examine. The text search returns a world point, which the pixel lookup projects with the
// geometry saved at setup, so a camera moved later is not followed.
void LayoutView::SetUp() {
  layout_ = LoadMainFormLayout();
  // The form shows the minimize symbol as this one character from the start.
  layout_.SpaceText2->SetText("\xE2");
  window_ = std::make_unique<GlWindow>(kMainFormWidth, kMainFormHeight);
  ASSERT_NE(window_->window(), nullptr);
  viewer_ = std::make_unique<GlViewer>(
      window_->window(), *layout_.GLScene1, *layout_.GLCamera1, kBackgroundColor, [this] {
        ++frames_;
        frame_ = FrameImage::Read(GL_BACK, kMainFormWidth, kMainFormHeight);
      });
  view_ = viewer_->Geometry();
  ASSERT_EQ(view_.width, kMainFormWidth);
  ASSERT_EQ(view_.height, kMainFormHeight);
  ASSERT_TRUE(viewer_->Paint());
}

// The viewer draws on the window, so it goes first. After a failed SetUp either pointer may be
// empty, and reset then does nothing.
void LayoutView::TearDown() {
  viewer_.reset();
  window_.reset();
}

void LayoutView::PixelOf(const Vec3& p, int& x, int& y) const {
  const PixelPoint pixel = WorldToPixel(view_, p);
  // Floor, not a bare cast, keeps points just off the left or top edge outside: -0.5 gives -1, not
  // 0.
  x = static_cast<int>(std::floor(pixel.x));
  y = static_cast<int>(std::floor(pixel.y));
}

Vec3 LayoutView::PointOnText(const SpaceText& text) {
  const GlyphSet& set = glyphs_.Get({text.FontName(), false, false, text.Extrusion()});
  const TextLayout layout = LayOutText(set, text.Text(), text.Adjust(), SpaceText::kTextHeight);
  for (const PlacedGlyph& placed : layout.glyphs) {
    const GlyphMesh& glyph = set.Glyph(placed.code);
    // The largest triangle of the front face (z = 0, facing +Z).
    float best_area = 0.0f;
    Vec3 best;
    for (size_t t = 0; t + 2 < glyph.indices.size(); t += 3) {
      Vec3 v[3];
      bool front = true;
      for (int k = 0; k < 3; ++k) {
        const size_t i = glyph.indices[t + k];
        v[k] = {glyph.positions[i * 3], glyph.positions[i * 3 + 1], glyph.positions[i * 3 + 2]};
        front = front && v[k].z == 0.0f && glyph.normals[i * 3 + 2] > 0.99f;
      }
      const float area = Length(Cross(v[1] - v[0], v[2] - v[0])) / 2;
      if (front && area > best_area) {
        best_area = area;
        // The centroid lies strictly inside the triangle, away from the outline.
        best = (v[0] + v[1] + v[2]) * (1.0f / 3.0f);
      }
    }
    if (best_area == 0.0f) continue;
    // Only the glyph's own coordinates are scaled: placed.x 2, best.x 0.4 and scale 0.5 give 2.2.
    const Vec3 local{placed.x + best.x * layout.scale, best.y * layout.scale, 0.0f};
    return TransformPoint(WorldMatrix(text), local);
  }
  ADD_FAILURE() << text.Name() << " has no glyph with a front face";
  return AbsolutePosition(text);
}

Sphere* LayoutView::AddBall(const std::string& name, float x, float z, const Color4& diffuse) {
  auto ball = std::make_unique<Sphere>();
  ball->SetName(name);
  ball->SetPosition({x, 1.0f, z});
  ball->SetRadius(0.48f);
  ball->SetDiffuse(diffuse);
  return layout_.Cube1->AddChild(std::move(ball));
}

}  // namespace velmoran
