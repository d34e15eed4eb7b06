// SPDX-License-Identifier: MIT
// The renderer's cached picture of the objects that stay put, and frames that
// draw only what changed since the frame the back buffer holds: either way a
// frame must match, pixel for pixel, the frame a fresh renderer draws from
// nothing, whatever changed; the picture is drawn again only when what it
// shows changed, and a frame into a known back buffer draws little more than
// what moved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gl_window.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/scene/sphere.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

constexpr int kWidth = kMainFormWidth, kHeight = kMainFormHeight;

// The renderer under test is told, frame after frame, that the back buffer
// holds nothing known (0) or the frame it drew last (1).
class LayerCache : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<GlWindow>(kWidth, kHeight);
    ASSERT_NE(window_->window(), nullptr);
    context_ = std::make_unique<GlContext>(window_->window());
    renderer_ = std::make_unique<GlRenderer>();
    layout_ = LoadMainFormLayout();
    layout_.SpaceText2->SetText("\xE2");
    for (int i = 0; i < 10; ++i) {
      auto ball = std::make_unique<Sphere>();
      ball->SetName("Ball" + std::to_string(i));
      ball->SetPosition({-6.75f + 1.5f * i, 1.0f, -6.75f + 1.5f * (i % 4)});
      ball->SetRadius(0.48f);
      ball->SetDiffuse({i % 2 ? 1.0f : 0.0f, 0.5f, 1.0f, 1.0f});
      balls_[i] = layout_.Cube1->AddChild(std::move(ball));
    }
  }

  ViewGeometry View() const {
    return MakeViewGeometry(*layout_.GLCamera1, kWidth, kHeight, kWidth, kHeight);
  }
  // The frame the renderer under test draws now, into the window's back
  // buffer, which nothing else draws into.
  FrameImage DrawCached() {
    last_damage_ = renderer_->DrawFrame(*layout_.GLScene1, View(), background_, GetParam());
    return FrameImage::Read(GL_BACK, kWidth, kHeight);
  }
  // The same frame drawn by a renderer that has seen nothing before, off
  // screen.
  FrameImage DrawFresh() {
    OffscreenTarget target;
    target.Bind(kWidth, kHeight);
    GlRenderer fresh;
    fresh.DrawFrame(*layout_.GLScene1, View(), background_);
    FrameImage image = FrameImage::Read(GL_COLOR_ATTACHMENT0, kWidth, kHeight);
    OffscreenTarget::Unbind();
    return image;
  }
  void TurnSymbols() {
    layout_.SpaceText1->Turn(7);
    layout_.SpaceText2->Turn(7);
  }
  // Frames with the symbols turning, long enough for everything else to
  // settle into the cached picture.
  void Settle() {
    for (int i = 0; i < 8; ++i) {
      TurnSymbols();
      DrawCached();
    }
  }

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
  MainFormLayout layout_;
  Sphere* balls_[10] = {};
  Color4 background_ = kBackgroundColor;
  FrameDamage last_damage_;
};

TEST_P(LayerCache, FramesOverTheCachedPictureMatchFramesDrawnFromNothing) {
  struct Row {
    std::string what;
    std::function<void()> change;
    // Whether the cached picture must be drawn again: an object that
    // changes leaves it, one that appears is drawn over it at first.
    bool picture_redrawn;
  };
  const Row rows[] = {
      {"the symbols turn", [&] { TurnSymbols(); }, false},
      {"nothing changes", [] {}, false},
      {"a settled ball moves", [&] { balls_[3]->SetX(balls_[3]->Position().x + 0.4f); }, true},
      {"a settled ball is hidden", [&] { balls_[5]->SetVisible(false); }, true},
      {"the hidden ball shows again", [&] { balls_[5]->SetVisible(true); }, false},
      {"a ball changes colour",
       [&] {
         balls_[6]->SetDiffuse({1, 1, 0, 1});
       },
       true},
      {"the score changes", [&] { layout_.SpaceText5->SetText("125"); }, true},
      {"the board turns with its balls", [&] { layout_.Cube1->Turn(2); }, true},
      {"a ball is added",
       [&] {
         auto ball = std::make_unique<Sphere>();
         ball->SetPosition({0.75f, 1.0f, 5.25f});
         ball->SetRadius(0.48f);
         layout_.Cube1->AddChild(std::move(ball));
       },
       true},
      {"a ball is destroyed", [&] { layout_.Cube1->DestroyChild(balls_[0]); }, true},
      {"the camera moves", [&] { layout_.GLCamera1->SetX(layout_.GLCamera1->Position().x + 0.3f); },
       true},
      {"the light moves",
       [&] { layout_.GLLightSource1->SetY(layout_.GLLightSource1->Position().y - 2); }, true},
      {"the restart text shows", [&] { layout_.SpaceText6->SetVisible(true); }, false},
      {"a ball grows", [&] { balls_[7]->SetRadius(0.3f); }, true},
      {"the title is hidden", [&] { layout_.SpaceText3->SetVisible(false); }, true},
      {"the background colour changes",
       [&] {
         background_ = {0.5f, 0.2f, 0.1f, 1.0f};
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Settle();
    const int layers = renderer_->StaticLayersDrawn();
    TurnSymbols();
    row.change();
    const FrameImage cached = DrawCached();
    EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, row.picture_redrawn ? 1 : 0);
    const FrameDifference d = FrameImage::Compare(cached, DrawFresh());
    EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
    // The frame after, with the changed object drawn over the picture.
    TurnSymbols();
    const FrameDifference next = FrameImage::Compare(DrawCached(), DrawFresh());
    EXPECT_LE(next.level, 1) << "next frame, at (" << next.x << ", " << next.y << ")";
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_P(LayerCache, ObjectsThatKeepChangingNeverCostANewPicture) {
  Settle();
  const int layers = renderer_->StaticLayersDrawn();
  for (int i = 0; i < 20; ++i) {
    TurnSymbols();
    balls_[2]->SetY(1.0f + 0.05f * (i % 5));
    DrawCached();
  }
  // The ball's first move takes it out of the picture; then nothing more.
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 1);
  const FrameDifference d = FrameImage::Compare(DrawCached(), DrawFresh());
  EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
}

TEST_P(LayerCache, AMovingCameraDrawsWholeFramesUntilItStops) {
  Settle();
  const int layers = renderer_->StaticLayersDrawn();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    TurnSymbols();
    layout_.GLCamera1->SetX(layout_.GLCamera1->Position().x + 0.2f);
    const FrameDifference d = FrameImage::Compare(DrawCached(), DrawFresh());
    EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
  }
  // Only the first step of the camera used a new picture.
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 1);
  TurnSymbols();
  const FrameDifference stopped = FrameImage::Compare(DrawCached(), DrawFresh());
  EXPECT_LE(stopped.level, 1) << "at (" << stopped.x << ", " << stopped.y << ")";
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 2);
}

TEST(LayerCacheDamage, AFrameIntoTheLastFrameDrawsOnlyWhatChanged) {
  GlWindow window(kWidth, kHeight);
  ASSERT_NE(window.window(), nullptr);
  GlContext context(window.window());
  GlRenderer renderer;
  MainFormLayout layout = LoadMainFormLayout();
  auto* ball = layout.Cube1->AddChild(std::make_unique<Sphere>());
  ball->SetPosition({0.7f, 1.0f, 2.2f});
  ball->SetRadius(0.48f);
  struct Row {
    std::string what;
    std::function<void()> change;
    int age;
    bool whole;
    long most_pixels;  // of the rectangles drawn, when not whole
  };
  const long all = static_cast<long>(kWidth) * kHeight;
  const Row rows[] = {
      {"the first frame", [] {}, 1, true, all},
      {"nothing changes", [] {}, 1, false, 0},
      {"the symbols turn",
       [&] {
         layout.SpaceText1->Turn(5);
         layout.SpaceText2->Turn(5);
       },
       1, false, all / 20},
      {"the ball bounces", [&] { ball->SetY(1.05f); }, 1, false, all / 50},
      {"the ball bounces, back buffer unknown", [&] { ball->SetY(1.1f); }, 0, true, all},
      {"the ball bounces, back buffer two frames old", [&] { ball->SetY(1.15f); }, 2, false,
       all / 40},
      {"the back buffer is older than what is remembered", [&] { ball->SetY(1.2f); }, 9, true, all},
      {"the camera moves", [&] { layout.GLCamera1->SetX(0.2f); }, 1, true, all},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.change();
    const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kWidth, kHeight, kWidth, kHeight);
    const FrameDamage damage =
        renderer.DrawFrame(*layout.GLScene1, view, kBackgroundColor, row.age);
    EXPECT_EQ(damage.whole, row.whole);
    long pixels = 0;
    for (const PixelRect& r : damage.rects) pixels += r.Area();
    if (row.whole) {
      ASSERT_EQ(damage.rects.size(), 1u);
      EXPECT_TRUE((damage.rects[0] == PixelRect{0, 0, kWidth, kHeight}));
    } else {
      EXPECT_LE(pixels, row.most_pixels);
      EXPECT_EQ(damage.rects.empty(), row.most_pixels == 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BackBuffer, LayerCache, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("Unknown")
                                                  : std::string("LastFrame");
                         });

}  // namespace
}  // namespace velmoran
