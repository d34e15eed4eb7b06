// SPDX-License-Identifier: MIT
#include "presenter_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/board_state.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/scene/sphere.h"

namespace velmoran {
namespace {

// Ticks after each change: long enough for what changed to settle into the
// renderer's cached picture of what stays put.
constexpr int kTicksAfterChange = 6;

}  // namespace

// The viewer is built from the scene and camera inside layout_, so the layout has to be loaded
// first. Members are destroyed in reverse order, so viewer_ goes while that scene still exists.
PresenterScript::PresenterScript(SDL_Window* window, Presentation presentation)
    : layout_(LoadMainFormLayout()) {
  layout_.SpaceText2->SetText("\xE2");
  viewer_ = std::make_unique<GlViewer>(window, *layout_.GLScene1, *layout_.GLCamera1,
                                       kBackgroundColor, nullptr, presentation);
}

PresenterScript::~PresenterScript() = default;

// Cube1 takes ownership of the ball. The returned pointer is only borrowed and dangles once
// DestroyChild removes the ball.
Sphere* PresenterScript::AddBall(float x, float z, float radius, const Color4& diffuse) {
  auto ball = std::make_unique<Sphere>();
  ball->SetPosition({x, 1.0f, z});
  ball->SetRadius(radius);
  ball->SetDiffuse(diffuse);
  return layout_.Cube1->AddChild(std::move(ball));
}

FrameImage PresenterScript::DrawFresh() {
  const ViewGeometry view = viewer_->Geometry();
  OffscreenTarget target;
  target.Bind(view.drawable_width, view.drawable_height);
  GlRenderer fresh;
  fresh.DrawFrame(*layout_.GLScene1, view, kBackgroundColor);
  // Read before Unbind: GL_COLOR_ATTACHMENT0 names the offscreen image only while its framebuffer
  // is bound.
  FrameImage image =
      FrameImage::Read(GL_COLOR_ATTACHMENT0, view.drawable_width, view.drawable_height);
  OffscreenTarget::Unbind();
  return image;
}

// A failed Paint returns from here before `judge` runs, so no stale picture is judged. Play has to
// notice the failure itself.
void PresenterScript::Tick(const std::string& what, int tick,
                           const std::function<void(const std::string&, int)>& judge) {
  layout_.SpaceText1->Turn(0.5f);
  layout_.SpaceText2->Turn(0.5f);
  ASSERT_TRUE(viewer_->Paint()) << what << ", tick " << tick;
  judge(what, tick);
}

void PresenterScript::Play(const std::function<void(const std::string& what, int tick)>& judge) {
  std::vector<Sphere*> row;
  // The x positions are -6.75, -5.25, -3.75, -2.25 and -0.75, one ball every 1.5 units.
  for (int i = 0; i < 5; ++i)
    row.push_back(AddBall(-6.75f + 1.5f * static_cast<float>(i), -0.75f, 0.48f, {1, 0, 0, 1}));
  Sphere* selected = AddBall(2.25f, 3.75f, 0.48f, {0, 0, 1, 1});
  // Null until the step that adds the small ball. The steps capture it by reference, so the growth
  // steps must come after that one.
  Sphere* growing = nullptr;
  float bounce = kBallRestHeight;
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
         // Runs once before each of the step's 8 ticks, so the ball ends 8 * kBounceStep above its
         // rest height.
         bounce += static_cast<float>(kBounceStep);
         selected->SetY(bounce);
       },
       8, true},
      {"it moves to another cell",
       [&] {
         selected->SetY(kBallRestHeight);
         selected->SetX(-3.75f);
         selected->SetZ(5.25f);
       },
       kTicksAfterChange},
      {"a row of five is removed",
       [&] {
         // Leaves the pointers in `row` dangling, so this change must run only once.
         for (Sphere* ball : row) layout_.Cube1->DestroyChild(ball);
       },
       kTicksAfterChange},
      {"the score changes", [&] { layout_.SpaceText5->SetText("5"); }, kTicksAfterChange},
      {"a new ball appears small",
       [&] {
         // The radius goes 0.1, 0.2, 0.48 over three steps. The first two last one tick each, so
         // the ball changes again on the very next frame.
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
      // Tick 0 already has the change made before the loop.
      if (tick > 0 && step.at_every_tick) step.change();
      Tick(step.what, tick, judge);
      // A fatal assertion leaves only the function it is in, so the script has to stop here
      // explicitly.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace velmoran
