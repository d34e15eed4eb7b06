// SPDX-License-Identifier: MIT
// The renderer's cached picture of the objects that stay put: frames drawn
// over it must match, pixel for pixel, frames drawn from nothing by a fresh
// renderer, whatever changed; and the picture is drawn again only when what
// it shows changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gl_window.h"
#include "platform/render/gl_renderer.h"
#include "platform/scene/sphere.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

constexpr int kWidth = kMainFormWidth, kHeight = kMainFormHeight;

// The largest channel difference between two frames, and where it is.
struct FrameDifference {
  int level = 0;
  int x = 0, y = 0;
};

FrameDifference Compare(const FrameImage& a, const FrameImage& b) {
  FrameDifference worst;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int level = MaxChannelDifference(a.At(x, y), b.At(x, y));
      if (level > worst.level) worst = {level, x, y};
    }
  }
  return worst;
}

class LayerCache : public ::testing::Test {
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
  // The frame the renderer under test draws now.
  FrameImage DrawCached() {
    renderer_->DrawFrame(*layout_.GLScene1, View(), kBackgroundColor);
    return FrameImage::Read(GL_BACK, kWidth, kHeight);
  }
  // The same frame drawn by a renderer that has seen nothing before.
  FrameImage DrawFresh() {
    GlRenderer fresh;
    fresh.DrawFrame(*layout_.GLScene1, View(), kBackgroundColor);
    return FrameImage::Read(GL_BACK, kWidth, kHeight);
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
};

TEST_F(LayerCache, FramesOverTheCachedPictureMatchFramesDrawnFromNothing) {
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
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Settle();
    const int layers = renderer_->StaticLayersDrawn();
    TurnSymbols();
    row.change();
    const FrameImage cached = DrawCached();
    EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, row.picture_redrawn ? 1 : 0);
    const FrameDifference d = Compare(cached, DrawFresh());
    EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
    // The frame after, with the changed object drawn over the picture.
    TurnSymbols();
    const FrameDifference next = Compare(DrawCached(), DrawFresh());
    EXPECT_LE(next.level, 1) << "next frame, at (" << next.x << ", " << next.y << ")";
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LayerCache, ObjectsThatKeepChangingNeverCostANewPicture) {
  Settle();
  const int layers = renderer_->StaticLayersDrawn();
  for (int i = 0; i < 20; ++i) {
    TurnSymbols();
    balls_[2]->SetY(1.0f + 0.05f * (i % 5));
    DrawCached();
  }
  // The ball's first move takes it out of the picture; then nothing more.
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 1);
  const FrameDifference d = Compare(DrawCached(), DrawFresh());
  EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
}

TEST_F(LayerCache, AMovingCameraDrawsWholeFramesUntilItStops) {
  Settle();
  const int layers = renderer_->StaticLayersDrawn();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    TurnSymbols();
    layout_.GLCamera1->SetX(layout_.GLCamera1->Position().x + 0.2f);
    const FrameDifference d = Compare(DrawCached(), DrawFresh());
    EXPECT_LE(d.level, 1) << "at (" << d.x << ", " << d.y << ")";
  }
  // Only the first step of the camera used a new picture.
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 1);
  TurnSymbols();
  const FrameDifference stopped = Compare(DrawCached(), DrawFresh());
  EXPECT_LE(stopped.level, 1) << "at (" << stopped.x << ", " << stopped.y << ")";
  EXPECT_EQ(renderer_->StaticLayersDrawn() - layers, 2);
}

}  // namespace
}  // namespace velmoran
