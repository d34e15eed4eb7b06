// SPDX-License-Identifier: MIT
// The main form: it owns the scene components of the stored layout under
// their names, holds the game's variables and carries every game method. The
// methods are defined by subsystem: scene/ (geometry), game/ (board state,
// spawning, runs, reachability), ui/ (pointer, tick, keys) and form/
// (create and close).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "form/form_host.h"
#include "form/keyboard_cursor.h"
#include "game/board_state.h"
#include "platform/runtime/ticker.h"
#include "platform/scene/viewer.h"
#include "scene/main_form_layout.h"

namespace velmoran {

enum class MouseButton { kLeft, kMiddle, kRight, kOther };
// Modifier keys and buttons held with a click; the game reads none of them.
using ShiftState = unsigned;

// The close action that FormClose may change; the game leaves it at hide,
// which for the main form ends the application, and meets no other.
enum class CloseAction { kHide };

// Every method runs on the message-loop thread. Methods that take frame
// steps or pump messages (SpawnBalls, CheckRuns, RemoveBall, PathExists,
// StepFrame, ScnMouseDown, FormCreate) may run any handler nested inside,
// the close included; after a close they return without touching anything
// that was released.
class TMainForm : public BoardState {
 public:
  // Loads the stored layout: builds the scene, creates the 3D view through
  // `host` and activates the ticker. FormCreate is not run here.
  explicit TMainForm(FormHost& host);
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Published methods, in their declared order.
  // Polls Escape (closes the form), Left (camera X + 0.1), Right (camera
  // X - 0.1), in that order, then the keyboard cursor's keys (game_keys.h),
  // each of which acts once per press. `deltaTime` is not used.
  void HandleKeys(double deltaTime);
  // The mouse-button-down of the 3D view: picks the object at (X, Y) and
  // closes, minimizes, restarts, selects a ball or moves the selected ball.
  // Button and Shift are never read. Ignored clicks give no sign.
  void ScnMouseDown(MouseButton Button, ShiftState Shift, int X, int Y);
  // One tick: keys, the symbols' spin, the selected ball's bounce, a pump.
  void GLCadencer1Progress(Ticker& Sender, double deltaTime, double newTime);
  // Creates Balls, resets the selection and the score, sets the minimize
  // symbol, empties the board and runs the first spawn wave.
  void FormCreate();
  void GLSceneViewer1AfterRender();
  // Releases every ball object, the list and the view, once; later calls,
  // and calls before FormCreate, do nothing. Leaves `Action` as it is.
  void FormClose(CloseAction& Action);

  // The form's Close: runs FormClose and, as this is the main form, asks the
  // application to end. Returns to the caller; the loop ends later. Once the
  // tear-down has run, a further Close changes nothing.
  void Close();

  // Game methods. ClearBoard comes with BoardState.
  // One spawn wave: up to three new balls, each grown and checked for runs;
  // ends in gsReady, or gsGameOver with SpaceText6 shown on a full board.
  void SpawnBalls();
  // Removes every run of five or more through the pivot (X, Z), scores the
  // balls removed and writes the score text. REQUIRES: 1 <= X, Z <= 10.
  void CheckRuns(uint8_t X, uint8_t Z);
  // Destroys the ball object of the cell, when there is one, and counts it;
  // never writes Board. Always takes one frame step. REQUIRES: 1 <= X, Z <= 10.
  void RemoveBall(uint8_t X, uint8_t Z);
  // Whether the target cell can be reached from the source cell through free
  // cells by side steps; pumps messages after every cell it examines.
  // The source is a cell (1..10 each; one off the board yields false at
  // once); target indices 0..10, where 0 matches no cell.
  bool PathExists(uint8_t SourceX, uint8_t SourceZ, uint8_t TargetX, uint8_t TargetZ);
  // One explicit ticker step.
  void StepFrame();

  // Puts a new ball of colour `code` on the empty cell (X, Z): counts it,
  // stores the code, creates its object under Cube1 at the cell's centre with
  // the code's colour and appends it to Balls. No frame step. The spawn wave
  // uses it for every ball; tests lay out boards with it.
  // REQUIRES: Balls exists, the cell is empty, 1 <= code <= 7.
  Sphere* AddBall(uint8_t X, uint8_t Z, int32_t code);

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
  // True once FormClose has released the balls, the list and the view (and
  // before FormCreate has made the list): an operation under way stops.
  bool Released() const { return Balls == nullptr; }
  // True once the tear-down has run, or the game has been restarted or
  // ended since games_ was `game`: a wave, a run check, a move or a restart
  // asks after every step, pump or call that may have run a nested click.
  bool Interrupted(uint32_t game) const { return Released() || games_ != game; }
  // Destroys every object listed in Balls and clears SelectedBall; the
  // entries stay.
  void DestroyBallObjects();

  // Spawn wave: finds a free cell, places, grows and checks one ball.
  // Returns false when the wave must stop (see spawn_balls.cpp).
  bool SpawnOneBall(std::mt19937& random, uint32_t game);

  // A board cell by its indices; {0, 0} names none.
  struct BoardCell {
    uint8_t x = 0;
    uint8_t z = 0;
  };

  // Pointer actions. ActOn is what a click on `object`, or the cursor's act
  // on it, does; `target` tells the board cell meant when the object is the
  // board, and is asked only then.
  void ActOn(SceneObject& object, const std::function<BoardCell()>& target);
  void Restart();
  void SelectBall(Sphere& ball);
  // The cell under the view's pixel (X, Y), none beyond the box's front edge.
  BoardCell BoardCellAt(int X, int Y);
  void MoveSelectedBall(BoardCell target);
  void BounceSelectedBall();

  // The keyboard cursor (ui/keyboard_cursor.cpp).
  void PollCursorKeys(KeyState& keys);
  // The first use of a cursor key only shows the cursor where it stands.
  void UseCursor(CursorStep step);
  void ActAtCursor();
  void ShowCursor();
  // A click hides the cursor first, so that the pointer picks what it
  // always picked, never the cursor's frame.
  void HideCursor();
  void DrawCursor();
  void SayCursor();

  FormHost& host_;
  // Per cell, how many balls have arrived on it (placed or moved there). A
  // run check removes only the balls it counted: one that arrived on a
  // counted cell afterwards, by a nested move or wave, stays.
  std::array<std::array<uint32_t, kBoardSize + 1>, kBoardSize + 1> arrivals_{};
  // Raised by every restart and by the wave that ends a game: a wave, a run
  // check or a move begun before it stops without further effect.
  uint32_t games_ = 0;
  // Set while a move waits for PathExists: clicks on balls and on the board
  // are ignored meanwhile, so the waiting move keeps its ball and cells.
  bool searching_ = false;

  // The keyboard cursor: where it stands, whether it is shown, and its
  // frame (made the first time it is shown; nothing exists or is drawn
  // before).
  CursorPlace cursor_;
  bool cursor_shown_ = false;
  std::vector<LineGrid*> cursor_frame_;
};

}  // namespace velmoran
