// SPDX-License-Identifier: MIT
// A random player on the headless form: whole games from the first wave to
// game over and the restart, with clicks on every kind of object and point,
// arrow keys, and moves, restarts and closes posted at random frame steps of
// the operations under way. After every handler and every pump it checks the
// rules a player relies on. Every game is played from one seed, so a game
// that breaks a rule replays exactly from its seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmoran {
namespace random_player {

// What a run of games did and found.
struct PlayFigures {
  long games = 0;
  long moves = 0;         // moves made: the ball jumped to its target
  long nested_moves = 0;  // of these, moves made inside another operation
  long restarts = 0;      // restarts accepted, nested ones included
  long closes = 0;        // games ended by a close of their own (the rest are closed by the player)
  long steps = 0;         // frame steps taken
  // One line per game that broke a rule: its seed and the first rule broken.
  std::vector<std::string> violations;
};

// Plays one whole game from `seed` and adds what it did to `figures`. The
// game stops at its first violation.
void PlayGame(uint32_t seed, PlayFigures& figures);

}  // namespace random_player
}  // namespace velmoran
