// SPDX-License-Identifier: MIT
// The keyboard poll of every tick: Escape closes, the arrows move the camera
// sideways while it keeps aiming at the board: three independent tests. Then
// the keyboard cursor's keys (ui/keyboard_cursor.cpp).
#include "form/game_keys.h"
#include "form/main_form.h"

namespace velmoran {

namespace {

constexpr double kCameraStep = 0.1;

}  // namespace

void TMainForm::HandleKeys(double /*deltaTime*/) {
  KeyState& keys = host_.Keys();
  // The close runs at once; the rest of the tick still runs.
  if (keys.IsKeyDown(kCloseKey)) Close();
  if (keys.IsKeyDown(kCameraLeftKey)) {
    GLCamera1->SetX(static_cast<float>(static_cast<double>(GLCamera1->Position().x) + kCameraStep));
  }
  if (keys.IsKeyDown(kCameraRightKey)) {
    GLCamera1->SetX(static_cast<float>(static_cast<double>(GLCamera1->Position().x) - kCameraStep));
  }
  PollCursorKeys(keys);
}

}  // namespace velmoran
