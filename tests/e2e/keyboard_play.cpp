// SPDX-License-Identifier: MIT
// Kept free of GoogleTest: Xlib's macros (None, Bool) clash with its names.
#include "keyboard_play.h"

#include <cstdlib>
#include <vector>

#include "board_balls.h"
#include "game_screen.h"
#include "scene/main_form_layout.h"

namespace velmoran {

namespace {

// The cursor's first key shows it on this cell.
constexpr int kFirstX = 5, kFirstZ = 5;

std::string Way(int from_x, int from_z, int to_x, int to_z) {
  return std::string(std::abs(to_x - from_x), to_x > from_x ? 'd' : 'a') +
         std::string(std::abs(to_z - from_z), to_z > from_z ? 's' : 'w');
}

// Each key through xdotool, far enough apart for a slow machine's ticks.
void PressKeys(const std::string& keys) {
  std::string names;
  for (const char key : keys) names += key == ' ' ? " space" : std::string(" ") + key;
  RunTool("xdotool key --clearmodifiers --delay 60" + names);
}

}  // namespace

std::string KeysOfMove(int from_x, int from_z, int to_x, int to_z) {
  return "d" + Way(kFirstX, kFirstZ, from_x, from_z) + " " + Way(from_x, from_z, to_x, to_z) + " ";
}

std::string KeysToClose(int z) {
  // Back from row 1 the minimize symbol, right of it the close symbol.
  return std::string(z, 'w') + "d ";
}

std::string PlayAMoveAndCloseByKeys(XWatch& x, Window main) {
  const Image before = x.Grab(main);
  const std::vector<BallSeen> first = BallsInPicture(before);
  if (first.size() != 3) return "not the first three balls: " + DescribeBalls(first);
  const BallSeen* ball = &first.front();
  std::pair<int, int> to = FreeNeighbourOf(first, *ball);
  if (to.first == 0) return "no free neighbour of " + DescribeBalls({*ball});
  // The bottom left corner shows the background: nothing there takes a click.
  Click(main, {3, kMainFormHeight - 4});

  const std::string move = KeysOfMove(ball->x_index, ball->z_index, to.first, to.second);
  PressKeys(move.substr(0, 1));
  const std::pair<int, int> first_cell = CellPixel(kFirstX, kFirstZ, kBoardTopHeight);
  int changed = 0;
  if (!x.WaitFor(
          [&] {
            return (changed = ChangedPixelsAround(before, x.Grab(main), first_cell, 30)) > 20;
          },
          kStepLimit)) {
    return "no cursor on its first cell: " + std::to_string(changed) + " pixels changed there";
  }

  PressKeys(move.substr(1));
  std::vector<BallSeen> after;
  const auto moved_and_grown = [&] {
    after = BallsInPicture(x.Grab(main));
    const BallSeen* moved = BallOn(after, to.first, to.second);
    return after.size() == 6 && moved != nullptr && moved->colour == ball->colour &&
           BallOn(after, ball->x_index, ball->z_index) == nullptr;
  };
  if (!x.WaitFor(moved_and_grown, kStepLimit)) {
    return "the " + ball->colour + " ball never showed on " + std::to_string(to.first) + "," +
           std::to_string(to.second) + " with three new balls: " + DescribeBalls(after);
  }

  PressKeys(KeysToClose(to.second));
  return "";
}

}  // namespace velmoran
