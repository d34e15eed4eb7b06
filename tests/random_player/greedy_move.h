// SPDX-License-Identifier: MIT
// The random player's choice of a move: among every ball and every free cell
// it can reach through free cells, one that completes the most runs of five
// when such a move exists, otherwise any reachable one; among equals, one onto
// a cell the caller prefers (where balls have just vanished) when there is
// one. Worked out on the board alone, independently of the game's own search
// and run check.
#pragma once

#include <array>
#include <optional>
#include <random>

#include "game/board_state.h"

namespace velmoran {
namespace random_player {

struct Cell {
  int x;
  int z;
};

struct PlannedMove {
  Cell source;
  Cell target;
  int runs;  // lines of five or more the move completes
};

// Cells a move prefers as its target.
using Preferred = std::array<std::array<bool, kBoardSize + 1>, kBoardSize + 1>;

// None when no ball can move (a full board, or every ball walled in).
std::optional<PlannedMove> ChooseMove(const BoardGrid& board, const Preferred& preferred,
                                      std::mt19937& random);

}  // namespace random_player
}  // namespace velmoran
