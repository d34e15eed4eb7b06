// SPDX-License-Identifier: MIT
// The restart of a finished game: every ball goes, the board is emptied, a
// new wave grows, and only then the score is reset, so the finished game's
// score stays on show while the new balls grow.
#include <string>

#include "form/main_form.h"

namespace velmoran {

void TMainForm::Restart() {
  SpaceText6->SetVisible(false);
  // The cursor cannot stay on a text that is gone: it comes down to its cell.
  if (cursor_.spot == CursorSpot::kRestart) {
    cursor_.spot = CursorSpot::kCell;
    if (cursor_shown_) DrawCursor();
  }
  host_.Announce("New game");
  DestroyBallObjects();
  Balls->clear();
  ++games_;
  const uint32_t game = games_;
  ClearBoard();
  SpawnBalls();
  if (Interrupted(game)) return;
  Score = 0;
  SpaceText5->SetText(std::to_string(Score));
  host_.Announce("Score 0");
}

}  // namespace velmoran
