// SPDX-License-Identifier: MIT
// The main form's set-up and tear-down: loading the layout into the fields,
// the create and close handlers, the form's Close and the explicit frame step.
//
// Tear-down while an operation is under way. A close can run inside any frame
// step or message pump of a spawn wave, a run check, a move or a restart:
// Escape is polled by every tick, and a click on the close symbol is accepted
// nested in any state. FormClose destroys every ball object, then the list
// Balls (leaving it null), then the view. The null list is the sign: every
// operation checks Released() right after each StepFrame, ProcessMessages or
// call into another operation that yields, and returns at once when it is
// set, so no released ball, list or view is touched again and the game state
// is left as the close found it. FormClose and Close do nothing once the list
// is gone, so the tear-down runs once and a later close changes nothing.
#include "form/main_form.h"

namespace velmoran {

TMainForm::TMainForm(FormHost& host) : host_(host) {
  MainFormLayout layout = LoadMainFormLayout();
  GLScene1 = std::move(layout.GLScene1);
  Cube1 = layout.Cube1;
  GLCamera1 = layout.GLCamera1;
  GLLightSource1 = layout.GLLightSource1;
  XYZGrid1 = layout.XYZGrid1;
  SpaceText1 = layout.SpaceText1;
  SpaceText2 = layout.SpaceText2;
  SpaceText3 = layout.SpaceText3;
  SpaceText4 = layout.SpaceText4;
  SpaceText5 = layout.SpaceText5;
  SpaceText6 = layout.SpaceText6;
  GLSceneViewer1 =
      host_.CreateViewer(*GLScene1, *GLCamera1, [this] { GLSceneViewer1AfterRender(); });
  GLCadencer1 = std::make_unique<Ticker>(host_.App(), host_.TickerClock(), host_.RefreshPeriod());
  GLCadencer1->SetOnProgress([this](Ticker& sender, double delta_time, double new_time) {
    GLCadencer1Progress(sender, delta_time, new_time);
  });
  GLCadencer1->Activate();
}

// The ticker and the view refer to the form and the scene: they go first.
TMainForm::~TMainForm() {
  GLCadencer1.reset();
  GLSceneViewer1.reset();
}

void TMainForm::FormCreate() {
  Balls = std::make_unique<std::vector<Sphere*>>();
  SelectedBall = nullptr;
  Score = 0;
  // Byte 0xE2 is the downward arrow of the symbol font: the minimize symbol.
  SpaceText2->SetText("\xE2");
  ClearBoard();
  SpawnBalls();
}

void TMainForm::FormClose(CloseAction& /*Action*/) {
  if (Released()) return;
  DestroyBallObjects();
  Balls.reset();
  GLSceneViewer1.reset();
}

void TMainForm::Close() {
  if (Released()) return;
  CloseAction action = CloseAction::kHide;
  FormClose(action);
  host_.App().Terminate();
}

void TMainForm::StepFrame() {
  GLCadencer1->Progress();
}

void TMainForm::GLSceneViewer1AfterRender() {}

void TMainForm::DestroyBallObjects() {
  const std::vector<Sphere*>& balls = *Balls;
  // The list never holds more than 100 entries: a byte counts them.
  const auto count = static_cast<uint8_t>(balls.size());
  for (uint8_t i = 0; i < count; ++i) Cube1->DestroyChild(balls[i]);
  SelectedBall = nullptr;
}

}  // namespace velmoran
