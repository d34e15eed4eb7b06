// SPDX-License-Identifier: MIT
// A scripted game for the page's screen-reader test: the form on the
// scripted host, played by the keyboard cursor, with everything it says
// handed to the web's live region (platform/runtime/announcement_web.cpp)
// of the page it runs on (spoken_game.html). The test calls one step at a
// time and reads the accessibility tree after each:
//   0  a ball selected
//   1  a move refused (the target walled off)
//   2  a move that completes a row: the balls removed and the points won
//   3  a new game nearly full; a move whose wave fills the board: game over
//   4  the cursor on the restart text, and a new game
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "form/game_keys.h"
#include "game/fake_host.h"
#include "platform/runtime/announcement.h"

namespace velmoran {
namespace {

std::unique_ptr<fakes::Game> game;

// A new game on an empty board whose words go to the page.
fakes::Game& NewGame() {
  game = std::make_unique<fakes::Game>();
  game->host.on_announce = [](const std::string& text) {
    std::printf("said: %s\n", text.c_str());
    Announce(text);
  };
  game->StartEmpty();
  return *game;
}

// Each key pressed and released, seen by the next tick.
void Press(const std::vector<int>& keys) {
  for (const int vk : keys) {
    game->host.keys.KeyDown(vk);
    game->host.keys.KeyUp(vk);
    game->Tick();
  }
}

std::vector<int> Times(int vk, int n) {
  return std::vector<int>(static_cast<size_t>(n), vk);
}

std::vector<int> Then(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr int kAct = kCursorActKeys[0];

}  // namespace
}  // namespace velmoran

using namespace velmoran;

extern "C" EMSCRIPTEN_KEEPALIVE int PlayScriptedStep(int step) {
  switch (step) {
    case 0: {
      // Four red balls wait in row 9 for a fifth; a cell in the corner is
      // walled off by two blue balls.
      fakes::Game& g = NewGame();
      for (int x = 1; x <= 4; ++x) g.Put(x, 9, 1);
      g.Put(5, 1, 1);
      g.Put(9, 10, 3);
      g.Put(10, 9, 3);
      // Shown on (5, 5), up to (5, 1), act: the red ball is selected.
      Press(Then(Then({kCursorBackKey}, Times(kCursorBackKey, 4)), {kAct}));
      return 1;
    }
    case 1:
      // Over to the walled-off corner, act: no way there.
      Press(Then(Then(Times(kCursorRightKey, 5), Times(kCursorFrontKey, 9)), {kAct}));
      return 1;
    case 2:
      // Back to (5, 9), act: the fifth red ball in the row.
      Press(Then(Then(Times(kCursorLeftKey, 5), Times(kCursorBackKey, 1)), {kAct}));
      return 1;
    case 3: {
      // Three cells free in the first column: a move there from (2, 1)
      // leaves three, which the wave fills.
      fakes::Game& g = NewGame();
      g.FillPattern({{1, 1}, {1, 2}, {1, 3}});
      Press(Then(Then(Then({kCursorLeftKey}, Times(kCursorLeftKey, 3)), Times(kCursorBackKey, 4)),
                 {kAct, kCursorLeftKey, kAct}));
      return 1;
    }
    case 4:
      // Up from row 1 to the restart text, act.
      Press({kCursorBackKey, kAct});
      return 1;
    default:
      return 0;
  }
}

int main() {
  // The steps come from the page; the program stays to answer them.
  emscripten_exit_with_live_runtime();
}
