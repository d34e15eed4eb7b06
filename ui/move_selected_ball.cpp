// SPDX-License-Identifier: MIT
// The move: the clicked point names a target cell; when it is free and
// reachable from the selected ball's cell, the ball jumps there, one frame is
// drawn, its runs are removed, and a move that removed nothing brings a new
// spawn wave.
#include "form/main_form.h"
#include "form/spoken_board.h"
#include "scene/board_geometry.h"

namespace velmoran {

TMainForm::BoardCell TMainForm::BoardCellAt(int X, int Y) {
  const Vec3 point = GLSceneViewer1->PixelRayToWorld(X, Y);
  if (point.z > kFrontmostTarget) return {};
  return {XBand(point.x), ZBand(point.z)};
}

void TMainForm::MoveSelectedBall(BoardCell target) {
  const uint8_t tx = target.x;
  const uint8_t tz = target.z;
  if (tx == 0 || tz == 0) return;
  if (Board[tx][tz] != 0) return;
  Sphere* ball = SelectedBall;
  const uint8_t sx = XIndexOf(ball->Position().x);
  const uint8_t sz = ZIndexOf(ball->Position().z);
  if (sx == 0 || sz == 0) return;
  const uint32_t game = games_;

  // Clicks on balls and on the board wait until the search is over, so the
  // move still has its ball and cells when the answer comes.
  searching_ = true;
  const bool reachable = PathExists(sx, sz, tx, tz);
  searching_ = false;
  // A close or a restart during the search took the ball away.
  if (Released() || SelectedBall != ball) return;
  if (!reachable) {
    host_.Announce("No free path from " + CellWords(sx, sz) + " to " + CellWords(tx, tz) +
                   ": the " + ColourName(Board[sx][sz]) + " ball stays selected");
    return;
  }

  // The jump: board and object change together, with no yield between.
  const int32_t code = Board[sx][sz];
  Board[sx][sz] = 0;
  ball->SetX(static_cast<float>(XCentres[tx]));
  ball->SetZ(static_cast<float>(ZCentres[tz]));
  ball->SetY(kBallRestHeight);
  const uint8_t nx = XIndexOf(ball->Position().x);
  const uint8_t nz = ZIndexOf(ball->Position().z);
  ball->SetName(BallName(nx, nz));
  Board[nx][nz] = code;
  ++arrivals_[nx][nz];
  SelectedBall = nullptr;
  host_.Announce(ColourName(code) + " ball moved to " + CellWords(nx, nz));

  // Draw the ball on its new cell before the run check.
  host_.App().ProcessMessages();
  if (Interrupted(game)) return;
  StepFrame();
  if (Interrupted(game)) return;
  const int32_t score_before = Score;
  CheckRuns(nx, nz);
  if (Interrupted(game)) return;
  GameState = gsMoved;
  if (Score == score_before) SpawnBalls();
}

}  // namespace velmoran
