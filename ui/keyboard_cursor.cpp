// SPDX-License-Identifier: MIT
// The keyboard cursor: W, A, S and D move it over the board and the controls
// above it, Space or Return acts where it stands exactly as a click there
// would (ActOn, with every guard a click meets). It is drawn as a frame of
// dark and light lines, seen on the board, on every ball colour, on the grid
// and on the background; the frame is made the first time the cursor is
// shown and is hidden, not drawn, whenever the cursor is.
#include <algorithm>
#include <cmath>
#include <string>

#include "form/game_keys.h"
#include "form/main_form.h"
#include "form/spoken_board.h"
#include "scene/board_geometry.h"

namespace velmoran {

namespace {

// A rectangle in the local X-Z plane of a frame placed in the world.
struct FrameShape {
  Vec3 position;
  Vec3 direction;  // the frame's local Z
  Vec3 up;         // the frame's normal
  float left, right, back, front;
};

// The nested outlines from the outside in: dark, light, light, dark, each
// this far inside the last.
constexpr float kOutlineGap = 0.06f;
const Color4 kOutlineColours[] = {{0.0f, 0.0f, 0.0f, 1.0f},
                                  {1.0f, 1.0f, 1.0f, 1.0f},
                                  {1.0f, 1.0f, 1.0f, 1.0f},
                                  {0.0f, 0.0f, 0.0f, 1.0f}};

// Around a cell, in the world (the board box stands at the origin
// unrotated): just above the grid, which lies at 0.53 over the top face at
// 0.5, its innermost outline outside a grown ball's radius.
constexpr float kCellFrameHeight = 0.54f;
constexpr float kCellFrameHalf = 0.72f;
// Around a text, in its plane: the glyphs rise 2 above the baseline; a
// symbol is about as wide as tall, the restart text this wide on each side.
constexpr float kTextFrameBelow = -0.4f;
constexpr float kTextFrameAbove = 2.4f;
constexpr float kSymbolFrameHalf = 1.4f;
constexpr float kRestartFrameHalf = 10.5f;
// In front of the glyphs' faces.
constexpr float kTextFrameLift = 0.05f;

Vec3 Normalized(Vec3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / length, v.y / length, v.z / length};
}

FrameShape CellFrame(uint8_t x, uint8_t z) {
  return {{static_cast<float>(XCentres[x]), kCellFrameHeight, static_cast<float>(ZCentres[z])},
          {0.0f, 0.0f, 1.0f},
          {0.0f, 1.0f, 0.0f},
          -kCellFrameHalf,
          kCellFrameHalf,
          -kCellFrameHalf,
          kCellFrameHalf};
}

// A text stands upright along its own up vector and faces the player; the
// window symbols spin about their up vector, so the frame faces the player
// (+Z, made square to the up vector) rather than the glyphs.
FrameShape TextFrame(const SpaceText& text, float half_width) {
  const Vec3 up = text.Up();
  const float along = up.z;
  const Vec3 facing = Normalized({-along * up.x, -along * up.y, 1.0f - along * up.z});
  const Vec3 p = text.Position();
  return {{p.x + kTextFrameLift * facing.x, p.y + kTextFrameLift * facing.y,
           p.z + kTextFrameLift * facing.z},
          up,
          {-facing.x, -facing.y, -facing.z},
          -half_width,
          half_width,
          kTextFrameBelow,
          kTextFrameAbove};
}

void ShapeOutline(LineGrid& grid, const FrameShape& shape, float inset) {
  grid.SetPosition(shape.position);
  grid.SetOrientation(shape.direction, shape.up);
  const float l = shape.left + inset, r = shape.right - inset;
  const float b = shape.back + inset, f = shape.front - inset;
  // Two samples per axis, one at each side: the grid is the outline alone.
  grid.SetScales({l, r, r - l, l}, {0.0f, 0.0f, 1.0f, 0.0f}, {b, f, f - b, b});
}

}  // namespace

void TMainForm::PollCursorKeys(KeyState& keys) {
  // Each press counts once, in the order the keys went down, however long
  // a key is held: one held over the ticks that a move or a wave it started
  // takes does not act again.
  const int steps[] = {kCursorBackKey, kCursorLeftKey, kCursorFrontKey, kCursorRightKey};
  for (const int vk : keys.TakePresses()) {
    if (Released()) return;
    const int* step = std::find(std::begin(steps), std::end(steps), vk);
    if (step != std::end(steps)) {
      UseCursor(static_cast<CursorStep>(step - std::begin(steps)));
    } else if (std::find(std::begin(kCursorActKeys), std::end(kCursorActKeys), vk) !=
               std::end(kCursorActKeys)) {
      if (cursor_shown_) {
        ActAtCursor();
      } else {
        ShowCursor();
      }
    }
  }
}

void TMainForm::UseCursor(CursorStep step) {
  if (!cursor_shown_) {
    ShowCursor();
    return;
  }
  cursor_ = StepCursor(cursor_, step, SpaceText6->Visible());
  DrawCursor();
  SayCursor();
}

void TMainForm::ActAtCursor() {
  // Acting is clicking: nothing without the view.
  if (GLSceneViewer1 == nullptr) return;
  const BoardCell cell{cursor_.x, cursor_.z};
  switch (cursor_.spot) {
    case CursorSpot::kCell:
      if (SceneObject* ball = Cube1->FindChild(BallName(cell.x, cell.z))) {
        ActOn(*ball, [cell] { return cell; });
      } else {
        ActOn(*Cube1, [cell] { return cell; });
      }
      break;
    case CursorSpot::kRestart:
      // Only a shown text can be clicked.
      if (SpaceText6->Visible()) ActOn(*SpaceText6, [] { return BoardCell{}; });
      break;
    case CursorSpot::kMinimize:
      ActOn(*SpaceText2, [] { return BoardCell{}; });
      break;
    case CursorSpot::kClose:
      ActOn(*SpaceText1, [] { return BoardCell{}; });
      break;
  }
}

void TMainForm::ShowCursor() {
  if (cursor_frame_.empty()) {
    for (size_t i = 0; i < std::size(kOutlineColours); ++i) {
      auto grid = std::make_unique<LineGrid>();
      grid->SetName("KeyCursor" + std::to_string(i + 1));
      grid->SetParts(LineGrid::kPartX | LineGrid::kPartZ);
      grid->SetLineColor(kOutlineColours[i]);
      cursor_frame_.push_back(GLScene1->AddChild(std::move(grid)));
    }
  }
  cursor_shown_ = true;
  for (LineGrid* outline : cursor_frame_) outline->SetVisible(true);
  DrawCursor();
  SayCursor();
}

void TMainForm::HideCursor() {
  if (!cursor_shown_) return;
  cursor_shown_ = false;
  for (LineGrid* outline : cursor_frame_) outline->SetVisible(false);
}

void TMainForm::DrawCursor() {
  FrameShape shape{};
  switch (cursor_.spot) {
    case CursorSpot::kCell:
      shape = CellFrame(cursor_.x, cursor_.z);
      break;
    case CursorSpot::kRestart:
      shape = TextFrame(*SpaceText6, kRestartFrameHalf);
      break;
    case CursorSpot::kMinimize:
      shape = TextFrame(*SpaceText2, kSymbolFrameHalf);
      break;
    case CursorSpot::kClose:
      shape = TextFrame(*SpaceText1, kSymbolFrameHalf);
      break;
  }
  for (size_t i = 0; i < cursor_frame_.size(); ++i) {
    ShapeOutline(*cursor_frame_[i], shape, kOutlineGap * static_cast<float>(i));
  }
}

void TMainForm::SayCursor() {
  switch (cursor_.spot) {
    case CursorSpot::kCell: {
      const int32_t code = Board[cursor_.x][cursor_.z];
      std::string what = code == 0 ? "free" : ColourName(code) + " ball";
      if (code != 0 && SelectedBall != nullptr &&
          SelectedBall->Name() == BallName(cursor_.x, cursor_.z)) {
        what += ", selected";
      }
      host_.Announce(CellWords(cursor_.x, cursor_.z) + ": " + what);
      break;
    }
    case CursorSpot::kRestart:
      host_.Announce("S t a r t now: starts a new game");
      break;
    case CursorSpot::kMinimize:
      host_.Announce("Minimize the window");
      break;
    case CursorSpot::kClose:
      host_.Announce("Close the game");
      break;
  }
}

CursorPlace StepCursor(CursorPlace from, CursorStep step, bool restart_shown) {
  CursorPlace to = from;
  const CursorSpot below_symbols = restart_shown ? CursorSpot::kRestart : CursorSpot::kCell;
  switch (from.spot) {
    case CursorSpot::kCell:
      if (step == CursorStep::kBack) {
        if (from.z > 1) {
          --to.z;
        } else {
          to.spot = restart_shown ? CursorSpot::kRestart : CursorSpot::kMinimize;
        }
      }
      if (step == CursorStep::kFront && from.z < kBoardSize) ++to.z;
      if (step == CursorStep::kLeft && from.x > 1) --to.x;
      if (step == CursorStep::kRight && from.x < kBoardSize) ++to.x;
      break;
    case CursorSpot::kRestart:
      if (step == CursorStep::kBack) to.spot = CursorSpot::kMinimize;
      if (step == CursorStep::kFront) to.spot = CursorSpot::kCell;
      break;
    case CursorSpot::kMinimize:
    case CursorSpot::kClose:
      if (step == CursorStep::kLeft) to.spot = CursorSpot::kMinimize;
      if (step == CursorStep::kRight) to.spot = CursorSpot::kClose;
      if (step == CursorStep::kFront) to.spot = below_symbols;
      break;
  }
  return to;
}

}  // namespace velmoran
