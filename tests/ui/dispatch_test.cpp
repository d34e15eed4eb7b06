// SPDX-License-Identifier: MIT
// Pointer dispatch: what a click does, by the picked object's name, the game
// state and the selection; every button and modifier does the same.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/fake_host.h"

namespace velmoran {
namespace {

using fakes::Game;

// Plays one click per table row on a fresh game and compares the result with the outcome the row
// names. A row's state, selection and restart text are set by hand, a Snapshot is taken, the
// form's handler is called, and the switch on Action picks the checks. For kIgnored and kMinimize
// the evidence is a second Snapshot equal to the first; the other outcomes check the fields they
// should change. The first Snapshot must follow the set-up and precede the click, or the set-up
// would count as a change.
enum class Action { kIgnored, kClose, kMinimize, kRestart, kSelect, kMove };

// Everything a click could change.
struct Snapshot {
  explicit Snapshot(Game& g)
      : board(g.form.Board),
        ball_count(g.form.BallCount),
        selected(g.form.SelectedBall),
        state(g.form.GameState),
        bounce_up(g.form.BounceUp),
        score(g.form.Score),
        restart_shown(g.form.SpaceText6->Visible()),
        viewer(g.form.GLSceneViewer1 != nullptr),
        minimized(g.host.minimized) {
    // Closing leaves Balls null. A click that closes where it should be ignored then shows up as
    // an unequal snapshot instead of a crash here.
    if (g.form.Balls) {
      for (const Sphere* b : *g.form.Balls) balls.push_back({b->Name(), b->Position()});
    }
  }
  // Balls compare in list order and the selection by pointer. A field added to Snapshot must be
  // added here too, or its changes go unnoticed.
  bool operator==(const Snapshot& o) const {
    return board == o.board && ball_count == o.ball_count && selected == o.selected &&
           state == o.state && bounce_up == o.bounce_up && score == o.score &&
           restart_shown == o.restart_shown && viewer == o.viewer && minimized == o.minimized &&
           balls == o.balls;
  }

  BoardGrid board;
  uint8_t ball_count;
  Sphere* selected;
  uint8_t state;
  bool bounce_up;
  int32_t score;
  bool restart_shown;
  bool viewer;
  int minimized;
  std::vector<std::pair<std::string, Vec3>> balls;
};

constexpr ShiftState kShift = 1;
constexpr ShiftState kCtrl = 4;

// The first group of fields is the set-up and the click, and action is the outcome. States are
// assigned rather than played to, so a row can combine gsMoved with a ball still selected.
struct DispatchCase {
  const char* name;
  const char* picked;  // "" for the background
  uint8_t state;
  const char* selected;  // "" for none
  bool restart_shown;
  MouseButton button;
  ShiftState shift;
  Action action;
};

TEST(ScnMouseDown, DispatchesByNameStateAndSelection) {
  const MouseButton kLeft = MouseButton::kLeft;
  // Several rows differ from another in one condition, which pins the outcome on it. "move" and
  // "board, selected state without a ball" differ only in the selection; the two left-button
  // restart rows differ only in whether the text is shown.
  const DispatchCase cases[] = {
      {"close", "SpaceText1", gsReady, "", false, kLeft, 0, Action::kClose},
      {"close while spawning", "SpaceText1", gsSpawning, "", false, kLeft, 0, Action::kClose},
      {"close, right button with Shift", "SpaceText1", gsGameOver, "", true, MouseButton::kRight,
       kShift, Action::kClose},
      {"minimize", "SpaceText2", gsReady, "", false, kLeft, 0, Action::kMinimize},
      {"minimize while spawning", "SpaceText2", gsSpawning, "", false, kLeft, 0, Action::kMinimize},
      {"restart", "SpaceText6", gsGameOver, "", true, kLeft, 0, Action::kRestart},
      {"restart text hidden", "SpaceText6", gsGameOver, "", false, kLeft, 0, Action::kIgnored},
      {"select when ready", "Sphere37", gsReady, "", false, kLeft, 0, Action::kSelect},
      {"select after a move", "Sphere37", gsMoved, "", false, kLeft, 0, Action::kSelect},
      {"select another", "Sphere37", gsSelected, "Sphere82", false, kLeft, 0, Action::kSelect},
      {"select the same again", "Sphere37", gsSelected, "Sphere37", false, kLeft, 0,
       Action::kSelect},
      {"select, right button with Shift", "Sphere37", gsReady, "", false, MouseButton::kRight,
       kShift, Action::kSelect},
      {"ball while spawning", "Sphere37", gsSpawning, "", false, kLeft, 0, Action::kIgnored},
      {"ball when the game is over", "Sphere37", gsGameOver, "", true, kLeft, 0, Action::kIgnored},
      {"move", "Cube1", gsSelected, "Sphere37", false, kLeft, 0, Action::kMove},
      {"move, middle button with Ctrl", "Cube1", gsSelected, "Sphere37", false,
       MouseButton::kMiddle, kCtrl, Action::kMove},
      {"board, selected state without a ball", "Cube1", gsSelected, "", false, kLeft, 0,
       Action::kIgnored},
      {"board when ready", "Cube1", gsReady, "", false, kLeft, 0, Action::kIgnored},
      {"board after a move, ball still selected", "Cube1", gsMoved, "Sphere37", false, kLeft, 0,
       Action::kIgnored},
      {"background", "", gsSelected, "Sphere37", false, kLeft, 0, Action::kIgnored},
      {"grid", "XYZGrid1", gsSelected, "Sphere37", false, kLeft, 0, Action::kIgnored},
      {"title", "SpaceText3", gsSelected, "Sphere37", false, kLeft, 0, Action::kIgnored},
      {"caption", "SpaceText4", gsSelected, "Sphere37", false, kLeft, 0, Action::kIgnored},
      {"score", "SpaceText5", gsReady, "", false, kLeft, 0, Action::kIgnored},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.StartEmpty();
    Sphere* ball37 = g.Put(3, 7, 2);
    Sphere* ball82 = g.Put(8, 2, 5);
    g.form.GameState = c.state;
    g.form.SpaceText6->SetVisible(c.restart_shown);
    // Only these two names are recognised; another name in a row would leave nothing selected
    // without an error.
    if (std::string(c.selected) == "Sphere37") g.form.SelectedBall = ball37;
    if (std::string(c.selected) == "Sphere82") g.form.SelectedBall = ball82;
    // Lifts the ball off its resting height of 1.0, so that an ignored click can be seen to keep
    // 1.2 and a selection to put the ball back.
    if (g.form.SelectedBall != nullptr) g.form.SelectedBall->SetY(1.2f);
    g.form.BounceUp = true;
    Sphere* previous = g.form.SelectedBall;
    // Cell (3, 8), free and beside the ball on (3, 7). A board click that is ignored is therefore
    // refused for the state or the selection, not for want of a path.
    const Vec3 free_neighbour{static_cast<float>(XCentres[3]), 0.5f,
                              static_cast<float>(ZCentres[8])};
    const fakes::Pixel p = g.host.viewer.Aim(c.picked, free_neighbour);
    const Snapshot before(g);

    // Called directly so that the row's own button and shift reach the handler.
    g.form.ScnMouseDown(c.button, c.shift, p.x, p.y);

    switch (c.action) {
      case Action::kIgnored:
        EXPECT_TRUE(Snapshot(g) == before);
        break;
      case Action::kClose:
        EXPECT_EQ(g.form.Balls, nullptr);
        EXPECT_EQ(g.host.viewer.destroyed, 1);
        break;
      case Action::kMinimize: {
        EXPECT_EQ(g.host.minimized, 1);
        Snapshot after(g);
        // The minimize count is the one permitted difference; levelling it lets the comparison
        // cover everything else.
        after.minimized = before.minimized;
        EXPECT_TRUE(after == before);
        break;
      }
      case Action::kRestart:
        EXPECT_FALSE(g.form.SpaceText6->Visible());
        // The two balls placed above are gone and a wave of three has taken their place.
        EXPECT_EQ(g.form.BallCount, 3);
        EXPECT_EQ(g.form.GameState, gsReady);
        break;
      case Action::kSelect:
        EXPECT_EQ(g.form.SelectedBall, ball37);
        EXPECT_EQ(g.form.GameState, gsSelected);
        EXPECT_FALSE(g.form.BounceUp);
        if (previous != nullptr) {
          // Holds for selecting another ball and for selecting the same one again: either way the
          // bounce starts over from rest.
          EXPECT_EQ(previous->Position().y, 1.0f);
        }
        EXPECT_TRUE(g.form.Board == before.board);
        break;
      case Action::kMove:
        // The wave after the move may put a new ball on the cell left.
        EXPECT_NE(g.form.Cube1->FindChild("Sphere37"), ball37);
        EXPECT_EQ(g.form.Board[3][8], 2);
        // The same object is renamed, not replaced, so the pointer taken before the click still
        // serves.
        EXPECT_EQ(ball37->Name(), "Sphere38");
        EXPECT_EQ(g.form.BallCount, 5);  // nothing removed: a wave followed
        break;
    }
    EXPECT_EQ(g.host.minimized, c.action == Action::kMinimize ? 1 : 0);
    EXPECT_EQ(g.Invariant(), "");
  }
}

}  // namespace
}  // namespace velmoran
