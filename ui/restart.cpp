// SPDX-License-Identifier: MIT
// The restart of a finished game: every ball goes, the board is emptied, a
// new wave grows, and only then the score is reset, so the finished game's
// score stays on show while the new balls grow.
#include <string>

#include "form/main_form.h"

namespace velmoran {

void TMainForm::Restart() {
  SpaceText6->SetVisible(false);
  DestroyBallObjects();
  Balls->clear();
  ++games_;
  const uint32_t game = games_;
  ClearBoard();
  SpawnBalls();
  if (Interrupted(game)) return;
  Score = 0;
  SpaceText5->SetText(std::to_string(Score));
}

}  // namespace velmoran
