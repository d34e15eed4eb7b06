// SPDX-License-Identifier: MIT
// The keyboard poll of every tick: Escape closes, the arrows move the camera
// sideways while it keeps aiming at the board. Three independent tests.
#include "form/main_form.h"

namespace velmoran {

namespace {

constexpr double kCameraStep = 0.1;

}  // namespace

void TMainForm::HandleKeys(double /*deltaTime*/) {
  KeyState& keys = host_.Keys();
  // The close runs at once; the rest of the tick still runs.
  if (keys.IsKeyDown(kVkEscape)) Close();
  if (keys.IsKeyDown(kVkLeft)) {
    GLCamera1->SetX(static_cast<float>(static_cast<double>(GLCamera1->Position().x) + kCameraStep));
  }
  if (keys.IsKeyDown(kVkRight)) {
    GLCamera1->SetX(static_cast<float>(static_cast<double>(GLCamera1->Position().x) - kCameraStep));
  }
}

}  // namespace velmoran
