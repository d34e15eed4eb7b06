// SPDX-License-Identifier: MIT
// Test fixture: the stored layout of the main window shown by a GlViewer on a
// 582 x 431 window, with every frame read back before it is swapped.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gl_window.h"
#include "platform/render/gl_viewer.h"
#include "platform/render/view_geometry.h"
#include "platform/scene/sphere.h"
#include "platform/text/glyph_cache.h"
#include "scene/main_form_layout.h"

namespace velmoran {

class LayoutView : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The pixel that the world point `p` is drawn in.
  void PixelOf(const Vec3& p, int& x, int& y) const;
  // A world point on the front face of `text`'s first glyph, well inside
  // its outline, found from glyph geometry of our own.
  Vec3 PointOnText(const SpaceText& text);
  // Adds a grown ball named `name` on the cell centre (x, z).
  Sphere* AddBall(const std::string& name, float x, float z, const Color4& diffuse);

  MainFormLayout layout_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlViewer> viewer_;
  ViewGeometry view_;
  GlyphCache glyphs_;
  FrameImage frame_;  // the last frame drawn
  int frames_ = 0;    // how many frames have been drawn
};

}  // namespace velmoran
