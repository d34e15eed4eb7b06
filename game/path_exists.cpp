// SPDX-License-Identifier: MIT
// The reachability test of a move: a flood fill over a private copy of the
// board, in whole passes over the cells, pumping window messages after every
// cell it examines so that the window stays responsive. Nothing is allocated.
#include <array>

#include "form/main_form.h"

namespace velmoran {

namespace {

enum : uint8_t { kFree = 0, kOccupied = 1, kReached = 2 };

struct Step {
  int dx;
  int dz;
};

// The neighbours of a cell in the order they are tested.
constexpr std::array<Step, 4> kNeighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

bool TMainForm::PathExists(uint8_t SourceX, uint8_t SourceZ, uint8_t TargetX, uint8_t TargetZ) {
  if (!OnBoard(SourceX, SourceZ)) return false;
  // A close, a restart or the end of the game stops the search: the move
  // that waits for it is gone.
  const uint32_t game = games_;
  // Board is read once; what nested handlers do to it later does not matter.
  uint8_t grid[kBoardSize][kBoardSize];
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) grid[x - 1][z - 1] = Board[x][z] != 0 ? kOccupied : kFree;
  }
  grid[SourceX - 1][SourceZ - 1] = kReached;
  bool changed = false;
  do {
    changed = false;
    for (int x = 1; x <= kBoardSize; ++x) {
      for (int z = 1; z <= kBoardSize; ++z) {
        if (grid[x - 1][z - 1] == kReached) {
          for (const Step& s : kNeighbours) {
            const int nx = x + s.dx;
            const int nz = z + s.dz;
            if (!OnBoard(nx, nz) || grid[nx - 1][nz - 1] != kFree) continue;
            grid[nx - 1][nz - 1] = kReached;
            changed = true;
            // The target counts only when it is newly reached.
            if (nx == TargetX && nz == TargetZ) return true;
          }
        }
        host_.App().ProcessMessages();
        if (Interrupted(game)) return false;
      }
    }
  } while (changed);
  return false;
}

}  // namespace velmoran
