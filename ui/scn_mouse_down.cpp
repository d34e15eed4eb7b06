// SPDX-License-Identifier: MIT
// Pointer dispatch: the object under the cursor, by its name, closes the
// program, minimizes the window, restarts a finished game, selects a ball or
// moves the selected ball. Every test runs in turn; a name passes at most one.
// The keyboard cursor's act goes through the same tests (ActOn).
#include <string>

#include "form/main_form.h"
#include "form/spoken_board.h"
#include "scene/board_geometry.h"

namespace velmoran {

void TMainForm::ScnMouseDown(MouseButton /*Button*/, ShiftState /*Shift*/, int X, int Y) {
  // Without the view (after the tear-down) nothing can be picked.
  if (GLSceneViewer1 == nullptr) return;
  HideCursor();
  SceneObject* picked = GLSceneViewer1->GetPickedObject(X, Y);
  if (picked == nullptr) return;
  ActOn(*picked, [this, X, Y] { return BoardCellAt(X, Y); });
}

void TMainForm::ActOn(SceneObject& object, const std::function<BoardCell()>& target) {
  // A copy: the actions below may destroy objects.
  const std::string name = object.Name();
  if (name == "SpaceText1") Close();
  if (name == "SpaceText2") host_.Minimize();
  if (name == "SpaceText6") Restart();
  if (IsBallName(name) && GameState != gsSpawning && GameState != gsGameOver && !searching_) {
    if (auto* ball = dynamic_cast<Sphere*>(&object)) SelectBall(*ball);
  }
  if (name == "Cube1" && GameState == gsSelected && SelectedBall != nullptr && !searching_) {
    MoveSelectedBall(target());
  }
}

void TMainForm::SelectBall(Sphere& ball) {
  BounceUp = false;
  if (SelectedBall != nullptr) SelectedBall->SetY(kBallRestHeight);
  SelectedBall = &ball;
  GameState = gsSelected;
  const uint8_t x = XIndexOf(ball.Position().x);
  const uint8_t z = ZIndexOf(ball.Position().z);
  if (OnBoard(x, z)) host_.Announce(BallWords(Board[x][z], x, z) + " selected");
}

}  // namespace velmoran
