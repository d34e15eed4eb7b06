// SPDX-License-Identifier: MIT
// Run detection and removal: runs of five or more of the pivot's colour
// through the pivot, counted in four directions before any is removed, then
// removed from their start forwards, one frame step per ball.
#include <array>
#include <string>

#include "app/main_form.h"

namespace velmoran {

namespace {

struct Direction {
  int dx;
  int dz;
};

// Along X, along Z, the rising diagonal, the diagonal on which Z falls as X rises.
constexpr std::array<Direction, 4> kDirections = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

// A run needs more than this many balls.
constexpr uint8_t kShortestMiss = 4;

struct Run {
  int x;
  int z;
  uint8_t count;
};

// From the pivot, steps back while the next cell holds `code`, then counts
// forwards from there while the cells hold `code`.
Run FindRun(const BoardGrid& board, int x, int z, int32_t code, Direction d) {
  Run run{x, z, 0};
  while (OnBoard(run.x - d.dx, run.z - d.dz) && board[run.x - d.dx][run.z - d.dz] == code) {
    run.x -= d.dx;
    run.z -= d.dz;
  }
  for (int cx = run.x, cz = run.z; OnBoard(cx, cz) && board[cx][cz] == code;
       cx += d.dx, cz += d.dz) {
    ++run.count;
  }
  return run;
}

}  // namespace

void TMainForm::CheckRuns(uint8_t X, uint8_t Z) {
  const int32_t code = Board[X][Z];
  StepFrame();
  if (Released()) return;
  std::array<Run, kDirections.size()> runs{};
  for (size_t d = 0; d < kDirections.size(); ++d) {
    runs[d] = FindRun(Board, X, Z, code, kDirections[d]);
    StepFrame();
    if (Released()) return;
  }
  for (size_t d = 0; d < kDirections.size(); ++d) {
    if (runs[d].count <= kShortestMiss) continue;
    for (int k = 0; k < runs[d].count; ++k) {
      const int x = runs[d].x + k * kDirections[d].dx;
      const int z = runs[d].z + k * kDirections[d].dz;
      RemoveBall(static_cast<uint8_t>(x), static_cast<uint8_t>(z));
      if (Released()) return;
      Board[x][z] = 0;
    }
  }
  SpaceText5->SetText(std::to_string(Score));
  StepFrame();
}

}  // namespace velmoran
