// The main form: it owns the scene components of the stored layout under
// their names, holds the game's variables and carries every game method. The
// methods are defined by subsystem: scene/ (geometry), game/ (board state,
// spawning, runs, reachability), ui/ (pointer, tick, keys) and app/
// (create and close).
#pragma once

#include <cstdint>
#include <memory>

#include "app/form_host.h"
#include "game/board_state.h"
#include "platform/runtime/ticker.h"
#include "platform/scene/viewer.h"
#include "scene/main_form_layout.h"

namespace velmoran {

enum class MouseButton { kLeft, kMiddle, kRight, kOther };
// Modifier keys and buttons held with a click; the game reads none of them.
using ShiftState = unsigned;

// The close action that FormClose may change; the game leaves it at hide,
// which for the main form ends the application.
enum class CloseAction { kNone, kHide, kFree, kMinimize };

class TMainForm : public BoardState {
 public:
  // Loads the stored layout: builds the scene, creates the 3D view through
  // `host` and activates the ticker. FormCreate is not run here.
  explicit TMainForm(FormHost& host);
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Published methods, in their declared order.
  void HandleKeys(double deltaTime);
  void ScnMouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
  void GLCadencer1Progress(Ticker& Sender, double deltaTime, double newTime);
  void FormCreate();
  void GLSceneViewer1AfterRender();
  void FormClose(CloseAction& Action);

  // The form's Close: runs FormClose and, as this is the main form, asks the
  // application to end. Returns to the caller; the loop ends later.
  void Close();

  // Game methods.
  void ClearBoard();
  void SpawnBalls();
  uint32_t ColorOf(uint8_t code) const;
  void CheckRuns(uint8_t X, uint8_t Z);
  void RemoveBall(uint8_t X, uint8_t Z);
  bool PathExists(uint8_t SourceX, uint8_t SourceZ, uint8_t TargetX, uint8_t TargetZ);
  // One explicit ticker step.
  void StepFrame();

  // Component fields, in the layout's order. GLSceneViewer1 is released by
  // FormClose; the scene objects belong to GLScene1.
  std::unique_ptr<Viewer> GLSceneViewer1;
  std::unique_ptr<Scene> GLScene1;
  Box* Cube1 = nullptr;
  Camera* GLCamera1 = nullptr;
  PointLight* GLLightSource1 = nullptr;
  LineGrid* XYZGrid1 = nullptr;
  SpaceText* SpaceText1 = nullptr;
  std::unique_ptr<Ticker> GLCadencer1;
  SpaceText* SpaceText2 = nullptr;
  SpaceText* SpaceText3 = nullptr;
  SpaceText* SpaceText4 = nullptr;
  SpaceText* SpaceText5 = nullptr;
  SpaceText* SpaceText6 = nullptr;

 private:
  FormHost& host_;
};

}  // namespace velmoran
