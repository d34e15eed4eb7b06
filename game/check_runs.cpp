// SPDX-License-Identifier: MIT
// Run detection and removal: runs of five or more of the pivot's colour
// through the pivot, counted in four directions before any is removed, then
// removed from their start forwards, one frame step per ball.
//
// Every frame step lets nested moves and waves run, so the board may change
// between the count and the removal. A cell is emptied only by the removal of
// its own ball (RemoveBall), and only a ball that was counted is removed: a
// ball that arrived on a counted cell since (the pivot after its first
// removal, or a cell emptied and refilled by a nested move) stays, with its
// cell. A restart or a nested wave that ended the game stops the check: it
// leaves the new game, or the finished one, as it finds it.
#include <array>
#include <string>

#include "form/main_form.h"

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
  Direction d;
  int x;  // the start: the cell farthest back from the pivot
  int z;
  uint8_t count;
  // The arrival count of each of its cells when it was counted.
  std::array<uint32_t, kBoardSize> arrivals;

  int XAt(int k) const { return x + k * d.dx; }
  int ZAt(int k) const { return z + k * d.dz; }
};

// From the pivot, steps back while the next cell holds `code`, then counts
// forwards from there while the cells hold `code`.
Run FindRun(const BoardGrid& board, int x, int z, int32_t code, Direction d) {
  Run run{d, x, z, 0, {}};
  while (OnBoard(run.x - d.dx, run.z - d.dz) && board[run.x - d.dx][run.z - d.dz] == code) {
    run.x -= d.dx;
    run.z -= d.dz;
  }
  while (OnBoard(run.XAt(run.count), run.ZAt(run.count)) &&
         board[run.XAt(run.count)][run.ZAt(run.count)] == code) {
    ++run.count;
  }
  return run;
}

}  // namespace

void TMainForm::CheckRuns(uint8_t X, uint8_t Z) {
  const uint32_t game = games_;
  const int32_t score_before = Score;
  const int32_t code = Board[X][Z];
  StepFrame();
  if (Interrupted(game)) return;
  std::array<Run, kDirections.size()> runs{};
  for (size_t d = 0; d < kDirections.size(); ++d) {
    Run& run = runs[d];
    run = FindRun(Board, X, Z, code, kDirections[d]);
    for (int k = 0; k < run.count; ++k) run.arrivals[k] = arrivals_[run.XAt(k)][run.ZAt(k)];
    StepFrame();
    if (Interrupted(game)) return;
  }
  for (const Run& run : runs) {
    if (run.count <= kShortestMiss) continue;
    for (int k = 0; k < run.count; ++k) {
      const auto x = static_cast<uint8_t>(run.XAt(k));
      const auto z = static_cast<uint8_t>(run.ZAt(k));
      if (arrivals_[x][z] == run.arrivals[k]) {
        RemoveBall(x, z);
      } else {
        StepFrame();  // the removal's pace, for a ball that is not removed
      }
      if (Interrupted(game)) return;
    }
  }
  SpaceText5->SetText(std::to_string(Score));
  if (Score != score_before) {
    const std::string won = std::to_string(Score - score_before);
    host_.Announce(won + " balls removed, " + won + " points: score " + std::to_string(Score));
  }
  StepFrame();
}

}  // namespace velmoran
