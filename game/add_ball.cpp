// SPDX-License-Identifier: MIT
// Placing one new ball: the board, the counter, the list and the object change
// together, with no frame step between them.
#include "form/main_form.h"
#include "game/color_of.h"
#include "scene/board_geometry.h"

namespace velmoran {

Sphere* TMainForm::AddBall(uint8_t X, uint8_t Z, int32_t code) {
  ++BallCount;
  Board[X][Z] = code;
  ++arrivals_[X][Z];
  Sphere* ball = Cube1->AddChild(std::make_unique<Sphere>());
  Balls->push_back(ball);
  ball->SetName(BallName(X, Z));
  ball->SetDiffuse(DiffuseOf(ColorOf(static_cast<uint8_t>(code))));
  ball->SetY(kBallRestHeight);
  ball->SetX(static_cast<float>(XCentres[X]));
  ball->SetZ(static_cast<float>(ZCentres[Z]));
  return ball;
}

}  // namespace velmoran
