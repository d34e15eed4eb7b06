// SPDX-License-Identifier: MIT
// Scene graph nodes: names unique under an owner, destruction, revisions and
// the turn about the object's own up vector.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/scene/scene.h"
#include "platform/scene/sphere.h"
#include "tests/scene_printers.h"

namespace velmoran {
namespace {

TEST(SceneObject, NamesAreUniqueUnderOneOwnerOnly) {
  Scene scene;
  auto* a = scene.AddChild(std::make_unique<Sphere>());
  a->SetName("Sphere11");
  auto* b = scene.AddChild(std::make_unique<Sphere>());
  EXPECT_THROW(b->SetName("Sphere11"), std::invalid_argument);
  EXPECT_EQ(b->Name(), "");
  a->SetName("Sphere11");  // its own name again is fine
  auto* child = a->AddChild(std::make_unique<Sphere>());
  EXPECT_NO_THROW(child->SetName("Sphere11"));  // another owner
}

TEST(SceneObject, DestroyChildRemovesItAndKeepsTheOthersInOrder) {
  Scene scene;
  SceneObject* objects[3];
  for (int i = 0; i < 3; ++i) {
    objects[i] = scene.AddChild(std::make_unique<Sphere>());
    objects[i]->SetName("S" + std::to_string(i));
  }
  scene.DestroyChild(objects[1]);
  ASSERT_EQ(scene.Children().size(), 2u);
  EXPECT_EQ(scene.Children()[0]->Name(), "S0");
  EXPECT_EQ(scene.Children()[1]->Name(), "S2");
  EXPECT_EQ(scene.FindChild("S1"), nullptr);
}

TEST(SceneObject, EveryChangeBelowTheRootRaisesTheTreeRevision) {
  Scene scene;
  auto* parent = scene.AddChild(std::make_unique<Sphere>());
  auto* ball = parent->AddChild(std::make_unique<Sphere>());
  uint64_t before = scene.TreeRevision();
  ball->SetY(1.0f);
  EXPECT_GT(scene.TreeRevision(), before);
  before = scene.TreeRevision();
  ball->SetRadius(0.48f);
  EXPECT_GT(scene.TreeRevision(), before);
  before = scene.TreeRevision();
  parent->DestroyChild(ball);
  EXPECT_GT(scene.TreeRevision(), before);
}

TEST(SceneObject, TurnIsClockwiseSeenFromUpAndKeepsUpAndPosition) {
  Sphere s;
  s.SetPosition({1.0f, 2.0f, 3.0f});
  s.Turn(90.0f);
  // For Up = +Y, (x, y, z) becomes (x cos - z sin, y, x sin + z cos): (0, 0, 1) -> (-1, 0, 0).
  EXPECT_NEAR(s.Direction().x, -1.0f, 1e-6f);
  EXPECT_NEAR(s.Direction().z, 0.0f, 1e-6f);
  EXPECT_EQ(s.Up(), (Vec3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(s.Position(), (Vec3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
}  // namespace velmoran
