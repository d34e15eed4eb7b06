// SPDX-License-Identifier: MIT
// Removing the ball of one cell: its object is found by the cell's name, never
// by a place in Balls kept from earlier, so whatever a nested handler did to
// the list in the meantime is tolerated. The cell is emptied together with
// the destruction of its ball, before the frame step: a ball that a nested
// move puts there during the step keeps its cell.
#include <algorithm>

#include "form/main_form.h"

namespace velmoran {

void TMainForm::RemoveBall(uint8_t X, uint8_t Z) {
  if (Board[X][Z] != 0) {
    const std::string name = BallName(X, Z);
    std::vector<Sphere*>& balls = *Balls;
    const auto it = std::find_if(balls.begin(), balls.end(),
                                 [&name](const Sphere* ball) { return ball->Name() == name; });
    if (it != balls.end()) {
      Sphere* ball = *it;
      if (SelectedBall == ball) SelectedBall = nullptr;
      Cube1->DestroyChild(ball);
      balls.erase(it);
      Board[X][Z] = 0;
      ++Score;
      --BallCount;
    }
  }
  StepFrame();
}

}  // namespace velmoran
