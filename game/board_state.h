// SPDX-License-Identifier: MIT
// The whole state of a game: the board of colour codes, the counters, the
// selection and the list of ball objects standing in the scene, with the
// naming rule that ties a cell to its ball and a check of the rules that tie
// the board to the ball objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/sphere.h"

namespace velmoran {

// GameState values.
constexpr uint8_t gsSpawning = 0;  // a spawn wave is running
constexpr uint8_t gsSelected = 1;  // a ball is selected; a board click tries to move it
constexpr uint8_t gsReady = 2;     // the last wave is over; a ball may be selected
constexpr uint8_t gsMoved = 3;     // a move has been made and its run check has returned
constexpr uint8_t gsGameOver = 4;  // the board is full; the restart text is shown

// Cells per side of the board; both indices run 1..kBoardSize, 0 names no cell.
constexpr int kBoardSize = 10;

// The height of a ball's centre at rest; only the selected ball leaves it.
constexpr float kBallRestHeight = 1.0f;

// The selected ball's bounce: it rises by kBounceStep a tick while it stands
// below kBounceTop, then sinks by the same step to kBallRestHeight.
constexpr double kBounceStep = 0.01;
constexpr double kBounceTop = 1.3;
// The highest its centre stands: one step from below the top.
constexpr float kHighestBounce = static_cast<float>(kBounceTop + kBounceStep);

// Whether (x, z) names a cell of the board.
inline bool OnBoard(int x, int z) {
  return x >= 1 && x <= kBoardSize && z >= 1 && z <= kBoardSize;
}

// The 10 x 10 colour codes, indexed [X index][Z index], both 1-based. The ten
// cells of one X index lie together in Z order (a stride of 10 per X index).
// Every access is checked: an index outside 1..10 throws std::out_of_range.
class BoardGrid {
 public:
  // The ten cells of one X index, indexed by Z index.
  template <typename Cell>
  class Column {
   public:
    explicit Column(Cell* first) : first_(first) {}
    Cell& operator[](int z) const { return first_[Offset(z)]; }

   private:
    Cell* first_;
  };

  Column<int32_t> operator[](int x) { return Column<int32_t>(&cells_[Offset(x) * kBoardSize]); }
  Column<const int32_t> operator[](int x) const {
    return Column<const int32_t>(&cells_[Offset(x) * kBoardSize]);
  }

  bool operator==(const BoardGrid& other) const { return cells_ == other.cells_; }

 private:
  // The 0-based offset of a 1-based index; throws std::out_of_range outside 1..10.
  static int Offset(int index);

  std::array<int32_t, kBoardSize * kBoardSize> cells_{};
};

// What every ball object's name begins with.
constexpr std::string_view kBallNamePrefix = "Sphere";

// kBallNamePrefix followed by the X index and the Z index in decimal:
// Sphere37, Sphere110 (1, 10), Sphere101 (10, 1), Sphere1010. No two cells
// share a name.
std::string BallName(uint8_t x, uint8_t z);

// Whether `name` is a ball object's: it begins with kBallNamePrefix.
bool IsBallName(std::string_view name);

// The game's variables in their declared order, zero at process start. The
// main form inherits them so that every game method reads and writes them
// directly.
struct BoardState {
  BoardGrid Board;  // colour code of every cell: 0 empty, 1..7 a ball
  uint8_t BallCount = 0;
  Sphere* SelectedBall = nullptr;  // none or an object listed in Balls
  uint8_t GameState = gsSpawning;
  bool BounceUp = false;  // direction of the selected ball's bounce: true while rising
  int32_t Score = 0;
  // Every ball object on the board, in creation order. The objects belong to
  // the board box; the list only refers to them. Created by FormCreate,
  // released by FormClose (null before the one and after the other).
  std::unique_ptr<std::vector<Sphere*>> Balls;

  // Empties every cell and sets BallCount to 0; touches nothing else (no
  // ball object is destroyed).
  void ClearBoard();
};

// Checks the rules that hold whenever no step is half done, with `cube` the
// owner of the ball objects. (The one moment they do not hold is the frame
// step of a run removal, when a removed ball's cell is not yet 0.)
// - every non-empty cell holds a code 1..7 and has exactly one object in
//   Balls under its name, on its centre (at kBallRestHeight, or bouncing up
//   to kHighestBounce when it is the selected ball), showing its code's
//   colour;
// - BallCount, the non-empty cells, the entries of Balls and the spheres
//   under `cube` are equally many, and every entry is one of those spheres;
// - SelectedBall is none or listed in Balls.
// After the tear-down (Balls null) only: SelectedBall none and no sphere left
// under `cube`. Returns a description of the first violation found, or an
// empty string. Never dereferences an entry that is not a child of `cube`.
std::string BoardInvariantViolation(const BoardState& state, const SceneObject& cube);

}  // namespace velmoran
