// SPDX-License-Identifier: MIT
// The spawn wave: new balls of random colours on random free cells, each grown
// in view over thirteen frame steps and checked for runs; a full board ends
// the game.
//
// A wave holds the ball it grows across frame steps, so it must learn when
// the game was pulled away under it: by the tear-down (Released), or by a
// nested wave that ended the game (a move nested in this wave's run check
// brings a wave of its own, which may fill the board). A wave that ends the
// game raises games_, as a restart does; every wave, run check and move
// compares it after each yield and stops, so the game stays over, with the
// restart text, until the restart.
#include <random>
#include <string>

#include "form/main_form.h"
#include "form/spoken_board.h"
#include "game/color_of.h"

namespace velmoran {

namespace {

// A wave places three balls, or as many as there are free cells when fewer.
constexpr int kBallsPerWave = 3;
constexpr int kCells = kBoardSize * kBoardSize;
// The radius grows from 0 by 0.04 while it stays at most 0.5: 13 steps, to 0.48.
constexpr double kGrowthStep = 0.04;
constexpr double kGrowthLimit = 0.5;

}  // namespace

void TMainForm::SpawnBalls() {
  GameState = gsSpawning;
  std::mt19937 random(host_.RandomSeed());
  const uint32_t game = games_;
  const int free_cells = kCells - BallCount;
  const uint8_t n = static_cast<uint8_t>(free_cells < kBallsPerWave ? free_cells : kBallsPerWave);
  for (uint8_t i = 0; i < n; ++i) {
    if (!SpawnOneBall(random, game)) return;
  }
  GameState = gsReady;
  if (BallCount == kCells) {
    SpaceText6->SetVisible(true);
    GameState = gsGameOver;
    ++games_;
    host_.Announce("Game over with " + std::to_string(Score) +
                   " points. To play again, choose S t a r t now above the board: W from the "
                   "back row, then Space, or click it");
  }
}

bool TMainForm::SpawnOneBall(std::mt19937& random, uint32_t game) {
  std::uniform_int_distribution<int> index(0, kBoardSize - 1);
  std::uniform_int_distribution<int> colour(0, kBallColours - 1);
  // Every attempt costs one frame step, taken after its draws and before its
  // cell is tested.
  uint8_t x = 0;
  uint8_t z = 0;
  do {
    x = static_cast<uint8_t>(index(random) + 1);
    z = static_cast<uint8_t>(index(random) + 1);
    StepFrame();
    if (Interrupted(game)) return false;
  } while (Board[x][z] != 0);
  Sphere* ball = AddBall(x, z, colour(random) + 1);
  // The radius is kept in double: 0, 0.04, ... 0.48 are set, then 0.52 ends it.
  double r = 0.0;
  while (r <= kGrowthLimit) {
    ball->SetRadius(static_cast<float>(r));
    r += kGrowthStep;
    StepFrame();
    if (Interrupted(game)) return false;
  }
  host_.Announce("new " + BallWords(Board[x][z], x, z));
  CheckRuns(x, z);
  return !Interrupted(game);
}

}  // namespace velmoran
