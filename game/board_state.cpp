// SPDX-License-Identifier: MIT
// The board grid, the naming rule, ClearBoard and the invariant check.
#include "game/board_state.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "game/color_of.h"
#include "scene/board_geometry.h"

namespace velmoran {

// Guards board indices, names balls, empties the grid and tests whether grid, counter, list and
// scene objects agree. BoardInvariantViolation runs its checks in a needed order: CheckEntries
// first proves by address alone that the listed balls are children of the cube, and only then does
// CheckCellBall read their names, positions and colours. Each check returns an empty string when
// it finds nothing, and the first non-empty answer ends the run.
int BoardGrid::Offset(int index) {
  if (index < 1 || index > kBoardSize) throw std::out_of_range("board index out of 1..10");
  return index - 1;
}

// The digits need no separator: an index is never 0, so a 0 always belongs to a 10. "110" can only
// be (1, 10) and "101" only (10, 1).
std::string BallName(uint8_t x, uint8_t z) {
  return std::string(kBallNamePrefix) + std::to_string(x) + std::to_string(z);
}

// A name shorter than the prefix gives a shorter view, which compares unequal; nothing throws.
bool IsBallName(std::string_view name) {
  return name.substr(0, kBallNamePrefix.size()) == kBallNamePrefix;
}

void BoardState::ClearBoard() {
  Board = BoardGrid();
  BallCount = 0;
}

namespace {

// Compares addresses and reads the kind from the owned child, never through `ball`, so a pointer
// to a destroyed object can be passed. Only direct children count.
bool IsSphereChildOf(const SceneObject& cube, const Sphere* ball) {
  for (const auto& child : cube.Children()) {
    if (child.get() == ball) return child->Kind() == ObjectKind::kSphere;
  }
  return false;
}

int SpheresUnder(const SceneObject& cube) {
  return static_cast<int>(
      std::count_if(cube.Children().begin(), cube.Children().end(),
                    [](const auto& c) { return c->Kind() == ObjectKind::kSphere; }));
}

// A coordinate in the fewest digits (six to nine) that read back as itself:
// 1.2 for 1.2f, 1.31000006 for the float just above 1.31f.
std::string Number(float v) {
  std::string text;
  for (int digits = 6; digits <= 9; ++digits) {
    std::ostringstream out;
    out << std::setprecision(digits) << v;
    text = out.str();
    // Nine digits identify any finite float, so the last pass reads back exactly if no earlier one
    // did.
    if (std::stof(text) == v) break;
  }
  return text;
}

std::string Cell(int x, int z) {
  return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

std::string CheckReleased(const BoardState& s, const SceneObject& cube) {
  if (s.SelectedBall != nullptr) return "SelectedBall is set after the ball list was released";
  if (SpheresUnder(cube) != 0) return "ball objects are left after the ball list was released";
  return "";
}

std::string CheckEntries(const BoardState& s, const SceneObject& cube) {
  const std::vector<Sphere*>& balls = *s.Balls;
  for (size_t i = 0; i < balls.size(); ++i) {
    if (!IsSphereChildOf(cube, balls[i])) {
      return "entry " + std::to_string(i) + " of Balls is not a ball object of the board";
    }
    // Without this, a repeat could hide an unlisted sphere from the count below: spheres A and B
    // with the list A, A are two against two.
    if (std::count(balls.begin(), balls.end(), balls[i]) != 1) {
      return "entry " + std::to_string(i) + " of Balls is listed twice";
    }
  }
  if (SpheresUnder(cube) != static_cast<int>(balls.size())) {
    return "the board carries " + std::to_string(SpheresUnder(cube)) +
           " ball objects but Balls lists " + std::to_string(balls.size());
  }
  if (s.SelectedBall != nullptr &&
      std::find(balls.begin(), balls.end(), s.SelectedBall) == balls.end()) {
    return "SelectedBall is not listed in Balls";
  }
  return "";
}

// Relies on CheckEntries having passed, since it dereferences every entry, and on a code of 1..7.
std::string CheckCellBall(const BoardState& s, int x, int z) {
  const int32_t code = s.Board[x][z];
  const std::string name = BallName(static_cast<uint8_t>(x), static_cast<uint8_t>(z));
  const Sphere* ball = nullptr;
  for (const Sphere* b : *s.Balls) {
    // The search goes on after a match so that a second object of the same name is found.
    if (b->Name() != name) continue;
    if (ball != nullptr) return "two objects are named " + name;
    ball = b;
  }
  if (ball == nullptr) return "no object named " + name + " for the ball at " + Cell(x, z);
  const Vec3& p = ball->Position();
  // Exact comparison works because AddBall stores the same table values through the same cast.
  if (p.x != static_cast<float>(XCentres[x]) || p.z != static_cast<float>(ZCentres[z])) {
    return name + " does not stand on the centre of " + Cell(x, z) + ": it stands at X " +
           Number(p.x) + ", Z " + Number(p.z);
  }
  if (ball == s.SelectedBall) {
    if (p.y < kBallRestHeight || p.y > kHighestBounce) {
      return name + ", the selected ball, stands at height " + Number(p.y) +
             ", outside its bounce from " + Number(kBallRestHeight) + " to " +
             Number(kHighestBounce);
    }
  } else if (p.y != kBallRestHeight) {
    return name + " stands at height " + Number(p.y) + ", not at rest at " +
           Number(kBallRestHeight);
  }
  if (!(ball->FrontMaterial().diffuse == DiffuseOf(ColorOf(static_cast<uint8_t>(code))))) {
    return name + " does not show the colour of code " + std::to_string(code);
  }
  return "";
}

}  // namespace

std::string BoardInvariantViolation(const BoardState& s, const SceneObject& cube) {
  if (s.Balls == nullptr) return CheckReleased(s, cube);
  std::string violation = CheckEntries(s, cube);
  if (!violation.empty()) return violation;
  int filled = 0;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      const int32_t code = s.Board[x][z];
      if (code == 0) continue;
      // Tested before CheckCellBall, whose cast to a byte would turn 257 into 1 and accept a red
      // ball.
      if (code < 1 || code > kBallColours) {
        return "cell " + Cell(x, z) + " holds code " + std::to_string(code);
      }
      ++filled;
      violation = CheckCellBall(s, x, z);
      if (!violation.empty()) return violation;
    }
  }
  // Catches a ball left over an empty cell, which the loop skips: two filled cells against three
  // entries.
  if (filled != s.BallCount || static_cast<size_t>(filled) != s.Balls->size()) {
    return "BallCount " + std::to_string(s.BallCount) + ", filled cells " + std::to_string(filled) +
           ", entries in Balls " + std::to_string(s.Balls->size());
  }
  return "";
}

}  // namespace velmoran
