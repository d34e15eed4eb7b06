// SPDX-License-Identifier: MIT
// Pointer dispatch: the object under the cursor, by its name, closes the
// program, minimizes the window, restarts a finished game, selects a ball or
// moves the selected ball. Every test runs in turn; a name passes at most one.
#include <string>

#include "form/main_form.h"

namespace velmoran {

namespace {

constexpr char kBallPrefix[] = "Sphere";
constexpr size_t kBallPrefixLength = 6;

bool IsBallName(const std::string& name) {
  return name.compare(0, kBallPrefixLength, kBallPrefix) == 0;
}

}  // namespace

void TMainForm::ScnMouseDown(MouseButton /*Button*/, ShiftState /*Shift*/, int X, int Y) {
  // Without the view (after the tear-down) nothing can be picked.
  if (GLSceneViewer1 == nullptr) return;
  SceneObject* picked = GLSceneViewer1->GetPickedObject(X, Y);
  if (picked == nullptr) return;
  // A copy: the actions below may destroy objects.
  const std::string name = picked->Name();
  if (name == "SpaceText1") Close();
  if (name == "SpaceText2") host_.Minimize();
  if (name == "SpaceText6") Restart();
  if (IsBallName(name) && GameState != gsSpawning && GameState != gsGameOver && !searching_) {
    if (auto* ball = dynamic_cast<Sphere*>(picked)) SelectBall(*ball);
  }
  if (name == "Cube1" && GameState == gsSelected && SelectedBall != nullptr && !searching_) {
    MoveSelectedBall(X, Y);
  }
}

void TMainForm::SelectBall(Sphere& ball) {
  BounceUp = false;
  if (SelectedBall != nullptr) SelectedBall->SetY(kBallRestHeight);
  SelectedBall = &ball;
  GameState = gsSelected;
}

}  // namespace velmoran
