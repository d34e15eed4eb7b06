// SPDX-License-Identifier: MIT
// The frame tick: the bounce of the selected ball, the spin of the two
// window-command symbols and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;

// A game with two balls and the ticker disabled: the test makes every tick.
struct TickGame : Game {
  TickGame() {
    form.GLCadencer1->SetEnabled(false);
    StartEmpty();
    first = Put(3, 7, 2);
    second = Put(8, 2, 5);
  }
  void Select(Sphere* ball) { Click(host.viewer.Aim(ball->Name())); }
  Sphere* first;
  Sphere* second;
};

// The heights are written out on purpose: they are the bounce as it shows,
// single precision's rounding of the step and top included.
TEST(FrameTick, TheSelectedBallBouncesInACycleOf64Ticks) {
  struct Row {
    int tick;
    float height;
    bool up;
  };
  const Row rows[] = {
      {1, 1.0f, true},          // only turns upwards
      {2, 1.01f, true},         //
      {31, 1.2999997f, true},   // still below 1.3
      {32, 1.3099997f, true},   // the top
      {33, 1.3099997f, false},  // only turns
      {34, 1.2999997f, false},  //
      {63, 1.01f, false},       //
      {64, 1.0f, false},        // exactly back
      {65, 1.0f, true},         // the cycle starts again
      {66, 1.01f, true},        //
      {96, 1.3099997f, true},   //
      {128, 1.0f, false},       //
  };
  TickGame g;
  g.Select(g.first);
  int tick = 0;
  float lowest = 1.0f;
  for (const Row& r : rows) {
    while (tick < r.tick) {
      g.Tick();
      ++tick;
      lowest = std::min(lowest, g.first->Position().y);
    }
    SCOPED_TRACE("tick " + std::to_string(r.tick));
    EXPECT_EQ(g.first->Position().y, r.height);
    EXPECT_EQ(g.form.BounceUp, r.up);
  }
  EXPECT_EQ(lowest, 1.0f);
  EXPECT_EQ(g.second->Position().y, 1.0f);
  EXPECT_EQ(g.Invariant(), "");
}

TEST(FrameTick, SelectingAgainRestartsTheCycleAndDropsThePreviousBall) {
  TickGame g;
  g.Select(g.first);
  for (int i = 0; i < 10; ++i) g.Tick();
  ASSERT_GT(g.first->Position().y, 1.05f);

  g.Select(g.first);
  EXPECT_EQ(g.first->Position().y, 1.0f);
  EXPECT_FALSE(g.form.BounceUp);
  g.Tick();
  EXPECT_EQ(g.first->Position().y, 1.0f);
  g.Tick();
  EXPECT_EQ(g.first->Position().y, 1.01f);

  g.Select(g.second);
  EXPECT_EQ(g.first->Position().y, 1.0f);
  EXPECT_EQ(g.form.SelectedBall, g.second);
  g.Tick();
  g.Tick();
  EXPECT_EQ(g.second->Position().y, 1.01f);
  EXPECT_EQ(g.first->Position().y, 1.0f);
}

TEST(FrameTick, WithoutASelectionNoBallMovesButTheSymbolsTurn) {
  TickGame g;
  const Vec3 d1 = g.form.SpaceText1->Direction();
  const Vec3 d2 = g.form.SpaceText2->Direction();
  for (int i = 0; i < 5; ++i) g.Tick();
  EXPECT_EQ(g.first->Position(),
            (Vec3{static_cast<float>(XCentres[3]), 1.0f, static_cast<float>(ZCentres[7])}));
  EXPECT_EQ(g.second->Position().y, 1.0f);
  EXPECT_NE(g.form.SpaceText1->Direction(), d1);
  EXPECT_NE(g.form.SpaceText2->Direction(), d2);
}

// One turn of 0.5 degree about the object's own up vector u, clockwise as
// seen from u's tip: the direction d becomes d cos a - (u x d) sin a.
Vec3 TurnedByHalfADegree(const Vec3& d, const Vec3& u) {
  const double a = 0.5 * 3.14159265358979323846 / 180.0;
  const Vec3 side = Cross(u, d);
  return {static_cast<float>(d.x * std::cos(a) - side.x * std::sin(a)),
          static_cast<float>(d.y * std::cos(a) - side.y * std::sin(a)),
          static_cast<float>(d.z * std::cos(a) - side.z * std::sin(a))};
}

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(FrameTick, BothSymbolsTurnHalfADegreeAboutTheirOwnUpEachTick) {
  for (const char* name : {"SpaceText1", "SpaceText2"}) {
    SCOPED_TRACE(name);
    TickGame g;
    SceneObject* symbol = g.form.GLScene1->FindChild(name);
    const Vec3 d = symbol->Direction();
    const Vec3 u = symbol->Up();
    const Vec3 p = symbol->Position();

    g.Tick();
    ExpectNear(symbol->Direction(), TurnedByHalfADegree(d, u), 1e-6);
    ExpectNear(symbol->Up(), u, 1e-6);
    EXPECT_EQ(symbol->Position(), p);

    for (int i = 1; i < 360; ++i) g.Tick();
    ExpectNear(symbol->Direction(), d * -1.0f, 1e-4);  // half a turn
    for (int i = 0; i < 360; ++i) g.Tick();
    ExpectNear(symbol->Direction(), d, 1e-4);  // a full turn in 720 ticks
    ExpectNear(symbol->Up(), u, 1e-4);
  }
}

TEST(HandleKeys, ArrowsMoveTheCameraByATenthEachTick) {
  struct Case {
    const char* name;
    bool left;
    bool right;
    int ticks;
    float expected_x;
  };
  const Case cases[] = {
      {"left, one tick", true, false, 1, 0.1f},
      {"right, one tick", false, true, 1, -0.1f},
      {"left, ten ticks", true, false, 10, 1.0f},
      {"right, 200 ticks: no bound", false, true, 200, -20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TickGame g;
    if (c.left) g.host.keys.KeyDown(kVkLeft);
    if (c.right) g.host.keys.KeyDown(kVkRight);
    for (int i = 0; i < c.ticks; ++i) g.Tick();
    EXPECT_NEAR(g.form.GLCamera1->Position().x, c.expected_x, 1e-4);
    EXPECT_EQ(g.form.GLCamera1->Position().y, 11.0f);
    EXPECT_EQ(g.form.GLCamera1->Position().z, 13.0f);
  }
}

TEST(HandleKeys, BothArrowsHeldAddThenSubtractInTheLastBitOnly) {
  TickGame g;
  g.host.keys.KeyDown(kVkLeft);
  g.host.keys.KeyDown(kVkRight);
  g.Tick();
  // 0 + 0.1 stored as a float, then 0.1 taken away in double: a positive
  // remainder of the float's rounding. The other order would leave it negative.
  const float x = g.form.GLCamera1->Position().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 1e-8f);
}

TEST(HandleKeys, KeyPressedBetweenTicksCountsOnceAndKeysNeedTheFocus) {
  TickGame g;
  g.host.keys.KeyDown(kVkLeft);
  g.host.keys.KeyUp(kVkLeft);
  g.Tick();
  EXPECT_NEAR(g.form.GLCamera1->Position().x, 0.1f, 1e-7);
  g.Tick();
  EXPECT_NEAR(g.form.GLCamera1->Position().x, 0.1f, 1e-7);

  g.host.keys.SetFocus(false);
  g.host.keys.KeyDown(kVkLeft);
  g.host.keys.KeyDown(kVkEscape);
  g.Tick();
  EXPECT_NEAR(g.form.GLCamera1->Position().x, 0.1f, 1e-7);
  EXPECT_NE(g.form.Balls, nullptr);
}

TEST(HandleKeys, EscapeClosesAtOnceAndTheRestOfTheTickStillRuns) {
  TickGame g;
  g.Select(g.first);
  const Vec3 d1 = g.form.SpaceText1->Direction();
  g.host.keys.KeyDown(kVkEscape);
  g.host.keys.KeyDown(kVkLeft);

  g.Tick();

  EXPECT_EQ(g.form.Balls, nullptr);
  EXPECT_EQ(g.form.SelectedBall, nullptr);
  EXPECT_EQ(g.host.viewer.destroyed, 1);
  EXPECT_NEAR(g.form.GLCamera1->Position().x, 0.1f, 1e-7);  // the arrow after it
  EXPECT_NE(g.form.SpaceText1->Direction(), d1);            // the turn
  EXPECT_TRUE(g.host.app.Terminated());  // the pump at the end took the quit request

  // Held through more ticks, it closes nothing again.
  g.Tick();
  g.Tick();
  EXPECT_EQ(g.host.viewer.destroyed, 1);
  EXPECT_EQ(g.Invariant(), "");
}

}  // namespace
}  // namespace velmoran
