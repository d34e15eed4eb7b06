// SPDX-License-Identifier: MIT
// Free cells are labelled by the region of free cells they belong to; a ball
// reaches every cell of the regions beside it. A target completes a run when
// the line of the ball's colour through it, with the source emptied, holds
// five or more.
#include "greedy_move.h"

#include <array>
#include <vector>

namespace velmoran {
namespace random_player {

namespace {

constexpr std::array<Cell, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Cell, 4> kLines = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
constexpr int kRunLength = 5;

using Regions = std::array<std::array<int, kBoardSize + 1>, kBoardSize + 1>;

// Region number of every free cell (1, 2, ...), 0 for a ball.
Regions LabelFreeRegions(const BoardGrid& board) {
  Regions region{};
  int next = 0;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      if (board[x][z] != 0 || region[x][z] != 0) continue;
      region[x][z] = ++next;
      std::vector<Cell> open = {{x, z}};
      while (!open.empty()) {
        const Cell c = open.back();
        open.pop_back();
        for (const Cell& s : kSides) {
          const int nx = c.x + s.x;
          const int nz = c.z + s.z;
          if (!OnBoard(nx, nz) || board[nx][nz] != 0 || region[nx][nz] != 0) continue;
          region[nx][nz] = next;
          open.push_back({nx, nz});
        }
      }
    }
  }
  return region;
}

int32_t CodeAfterMove(const BoardGrid& board, Cell source, int x, int z) {
  return x == source.x && z == source.z ? 0 : board[x][z];
}

int RunsCompleted(const BoardGrid& board, Cell source, Cell target) {
  const int32_t code = board[source.x][source.z];
  int runs = 0;
  for (const Cell& d : kLines) {
    int length = 1;
    for (int sign : {-1, 1}) {
      int x = target.x + sign * d.x;
      int z = target.z + sign * d.z;
      while (OnBoard(x, z) && CodeAfterMove(board, source, x, z) == code) {
        ++length;
        x += sign * d.x;
        z += sign * d.z;
      }
    }
    if (length >= kRunLength) ++runs;
  }
  return runs;
}

bool Touches(const Regions& region, Cell ball, int r) {
  for (const Cell& s : kSides) {
    const int nx = ball.x + s.x;
    const int nz = ball.z + s.z;
    if (OnBoard(nx, nz) && region[nx][nz] == r) return true;
  }
  return false;
}

// Orders moves: more runs first, then a preferred target.
int Rank(const PlannedMove& m, const Preferred& preferred) {
  return 2 * m.runs + (preferred[m.target.x][m.target.z] ? 1 : 0);
}

}  // namespace

std::optional<PlannedMove> ChooseMove(const BoardGrid& board, const Preferred& preferred,
                                      std::mt19937& random) {
  const Regions region = LabelFreeRegions(board);
  std::vector<PlannedMove> best;
  int best_rank = -1;
  for (int sx = 1; sx <= kBoardSize; ++sx) {
    for (int sz = 1; sz <= kBoardSize; ++sz) {
      if (board[sx][sz] == 0) continue;
      for (int tx = 1; tx <= kBoardSize; ++tx) {
        for (int tz = 1; tz <= kBoardSize; ++tz) {
          if (region[tx][tz] == 0 || !Touches(region, {sx, sz}, region[tx][tz])) continue;
          const PlannedMove move{{sx, sz}, {tx, tz}, RunsCompleted(board, {sx, sz}, {tx, tz})};
          const int rank = Rank(move, preferred);
          if (rank < best_rank) continue;
          if (rank > best_rank) best.clear();
          best_rank = rank;
          best.push_back(move);
        }
      }
    }
  }
  if (best.empty()) return std::nullopt;
  return best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(random)];
}

}  // namespace random_player
}  // namespace velmoran
