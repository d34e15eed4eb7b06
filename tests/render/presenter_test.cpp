// SPDX-License-Identifier: MIT
// What the window shows, through each way the viewer presents its frames
// (the window system's own, and the frame it keeps off screen), over a game
// played through its scene: at every frame it equals the frame a fresh
// renderer draws from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gl_window.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_viewer.h"
#include "platform/render/offscreen_target.h"
#include "platform/scene/sphere.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

constexpr int kWidth = kMainFormWidth, kHeight = kMainFormHeight;
// Ticks after each change: long enough for what changed to settle into the
// renderer's cached picture of what stays put.
constexpr int kTicksAfterChange = 6;

class Presenters : public ::testing::TestWithParam<Presentation> {
 protected:
  void SetUp() override {
    layout_ = LoadMainFormLayout();
    layout_.SpaceText2->SetText("\xE2");
    window_ = std::make_unique<GlWindow>(kWidth, kHeight);
    ASSERT_NE(window_->window(), nullptr);
    viewer_ = std::make_unique<GlViewer>(window_->window(), *layout_.GLScene1, *layout_.GLCamera1,
                                         kBackgroundColor, nullptr, GetParam());
  }
  void TearDown() override {
    viewer_.reset();
    window_.reset();
  }

  Sphere* AddBall(float x, float z, float radius, const Color4& diffuse) {
    auto ball = std::make_unique<Sphere>();
    ball->SetPosition({x, 1.0f, z});
    ball->SetRadius(radius);
    ball->SetDiffuse(diffuse);
    return layout_.Cube1->AddChild(std::move(ball));
  }
  // The frame of the scene as it stands, drawn by a renderer that has seen
  // nothing before, off screen.
  FrameImage DrawFresh() {
    const ViewGeometry view = viewer_->Geometry();
    OffscreenTarget target;
    target.Bind(view.drawable_width, view.drawable_height);
    GlRenderer fresh;
    fresh.DrawFrame(*layout_.GLScene1, view, kBackgroundColor);
    FrameImage image = FrameImage::Read(GL_COLOR_ATTACHMENT0, kWidth, kHeight);
    OffscreenTarget::Unbind();
    return image;
  }
  // One tick of the idle game: the symbols turn and the view paints; what
  // the window shows then must be the fresh frame.
  void Tick(const std::string& what, int tick) {
    layout_.SpaceText1->Turn(0.5f);
    layout_.SpaceText2->Turn(0.5f);
    ASSERT_TRUE(viewer_->Paint()) << what;
    const FrameImage shown = FrameImage::ReadWindow(window_->window());
    ASSERT_FALSE(shown.Empty()) << what;
    const FrameDifference d = FrameImage::Compare(shown, DrawFresh());
    EXPECT_LE(d.level, Tolerance())
        << what << ", tick " << tick << ": differs at (" << d.x << ", " << d.y << ")";
  }

  // The fresh frame is drawn into an RGBA colour buffer, as the retained
  // frame is: they are equal. The window's own buffer has a format of its
  // own, which the software rasterizer rounds to one level apart in places.
  int Tolerance() const { return GetParam() == Presentation::kRetained ? 0 : 1; }

  MainFormLayout layout_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlViewer> viewer_;
};

TEST_P(Presenters, WhatTheWindowShowsIsTheFrameDrawnFromNothing) {
  std::vector<Sphere*> row;
  for (int i = 0; i < 5; ++i)
    row.push_back(AddBall(-6.75f + 1.5f * static_cast<float>(i), -0.75f, 0.48f, {1, 0, 0, 1}));
  Sphere* selected = AddBall(2.25f, 3.75f, 0.48f, {0, 0, 1, 1});
  Sphere* growing = nullptr;
  float bounce = 1.0f;
  struct Step {
    std::string what;
    std::function<void()> change;
    int ticks;
    bool at_every_tick = false;
  };
  const Step steps[] = {
      {"the first frame", [] {}, kTicksAfterChange},
      {"a selected ball bounces",
       [&] {
         bounce += 0.01f;
         selected->SetY(bounce);
       },
       8, true},
      {"it moves to another cell",
       [&] {
         selected->SetY(1.0f);
         selected->SetX(-3.75f);
         selected->SetZ(5.25f);
       },
       kTicksAfterChange},
      {"a row of five is removed",
       [&] {
         for (Sphere* ball : row) layout_.Cube1->DestroyChild(ball);
       },
       kTicksAfterChange},
      {"the score changes", [&] { layout_.SpaceText5->SetText("5"); }, kTicksAfterChange},
      {"a new ball appears small",
       [&] {
         growing = AddBall(0.75f, -5.25f, 0.1f, {0, 0.8f, 0, 1});
       },
       1},
      {"it grows", [&] { growing->SetRadius(growing->Radius() + 0.1f); }, 1},
      {"it is grown", [&] { growing->SetRadius(0.48f); }, kTicksAfterChange},
      {"the camera moves", [&] { layout_.GLCamera1->SetX(layout_.GLCamera1->Position().x + 0.5f); },
       1},
      {"it moves again", [&] { layout_.GLCamera1->SetX(layout_.GLCamera1->Position().x + 0.5f); },
       1},
      {"it stops", [] {}, kTicksAfterChange},
      {"the restart text shows", [&] { layout_.SpaceText6->SetVisible(true); }, kTicksAfterChange},
      {"the window is shown whole again", [&] { viewer_->Invalidate(); }, kTicksAfterChange},
  };
  for (const Step& step : steps) {
    step.change();
    for (int tick = 0; tick < step.ticks; ++tick) {
      if (tick > 0 && step.at_every_tick) step.change();
      Tick(step.what, tick);
    }
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Presentation, Presenters,
                         ::testing::Values(Presentation::kWindowSystem, Presentation::kRetained),
                         [](const ::testing::TestParamInfo<Presentation>& info) {
                           return info.param == Presentation::kRetained
                                      ? std::string("RetainedFrame")
                                      : std::string("WindowSystem");
                         });

}  // namespace
}  // namespace velmoran
