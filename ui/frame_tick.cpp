// SPDX-License-Identifier: MIT
// The frame tick: the keys, the spin of the two window-command symbols, one
// bounce step of the selected ball, and a message pump at the end of every
// tick, nested or not.
#include "form/main_form.h"

namespace velmoran {

namespace {

constexpr float kSpinDegrees = 0.5f;

}  // namespace

void TMainForm::GLCadencer1Progress(Ticker& /*Sender*/, double deltaTime, double /*newTime*/) {
  HandleKeys(deltaTime);
  SpaceText1->Turn(kSpinDegrees);
  SpaceText2->Turn(kSpinDegrees);
  // An Escape above has released every ball and cleared the selection.
  if (SelectedBall != nullptr) BounceSelectedBall();
  host_.App().ProcessMessages();
}

// Rising ends on the first tick that finds the ball at kBounceTop or above,
// sinking on the first that finds it at kBallRestHeight or below; such a tick
// only turns. The sums are formed in double and stored in single precision,
// which makes the top 1.3099997 and brings the ball back to exactly 1.0.
void TMainForm::BounceSelectedBall() {
  const float y = SelectedBall->Position().y;
  if (BounceUp) {
    if (y < kBounceTop) {
      SelectedBall->SetY(static_cast<float>(static_cast<double>(y) + kBounceStep));
    } else {
      BounceUp = false;
    }
  } else {
    if (y > kBallRestHeight) {
      SelectedBall->SetY(static_cast<float>(static_cast<double>(y) - kBounceStep));
    } else {
      BounceUp = true;
    }
  }
}

}  // namespace velmoran
