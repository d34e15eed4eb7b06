// SPDX-License-Identifier: MIT
// The player drives the form the way the message loop does: every action is a
// posted click or key, handled by a pump, with the manual clock moved on by
// one refresh period so that the ticker's scheduled step runs too. Handlers
// it posts are wrapped, so that it knows which of its handlers is running
// (for nesting and for counting each handler's own frame steps) and checks
// the rules when each one returns.
//
// Nested actions are posted from the pump hook while one of its handlers is
// running: every frame step ends with a pump, and so does every cell the
// reachability search examines, so they land at random points of waves, run
// checks, searches and moves. Their rate is kept low enough that nesting
// stays shallow: each nested move brings pumps of its own.
#include "random_player.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "game/fake_host.h"
#include "greedy_move.h"

namespace velmoran {
namespace random_player {

namespace {

using fakes::Game;
using fakes::Pixel;

// A handler runs its own frame steps (nested handlers' steps not counted):
// a move with its run check and wave stays far below this; a wave on a board
// with one free cell needs 100 attempts on average.
constexpr int kMostStepsOfAHandler = 20000;
// A game that has not ended by then is closed (the greedy player keeps some
// boards going for long).
constexpr int kMostActions = 4000;
// Actions in the new game after the restart, before the close.
constexpr int kActionsAfterRestart = 3;

// Per pump inside one of the player's handlers.
constexpr double kNestedMoveRate = 0.004;
constexpr double kNestedClickRate = 0.003;
constexpr double kNestedRestartRate = 0.01;
// A player who sees the restart text clicks it soon.
constexpr double kRestartWhenShownRate = 0.2;
constexpr double kNestedKeyRate = 0.002;
// A fast player clicks where balls have just vanished: per pump that saw a
// cell emptied, a nested move onto such a cell (while it is still free and
// within the last few pumps).
constexpr double kMoveWhereBallsVanishRate = 0.3;
constexpr int kPumpsACellStaysPreferred = 30;
// A game closed in the middle of an operation, at a random pump.
constexpr double kNestedCloseGames = 0.1;
constexpr int kNestedCloseLatestPump = 30000;

// Stops a game that broke a rule: thrown from every frame step once set, it
// unwinds whatever operation is under way.
struct Abandoned : std::runtime_error {
  Abandoned() : std::runtime_error("the random player abandoned this game") {}
};

enum class Kind { kWave, kClick, kSelect, kMove, kRestart, kClose };

struct Handler {
  Kind kind;
  bool nested;
  int own_steps = 0;
  int game = 0;  // the player's count of restarts when the handler began
  // A move: the cells it is expected to change, once the ball has jumped.
  Cell source{};
  Cell target{};
  bool counted = false;
};

class Player {
 public:
  Player(uint32_t seed, PlayFigures& figures);
  void Play();

 private:
  TMainForm& Form() { return game_->form; }
  bool Released() { return Form().Balls == nullptr; }
  double Chance() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void AimEverything();
  void HookTheGame();
  void TopLevelAction();
  void PlayAtRandom();
  void PostNested();

  void PostClick(Pixel p, Kind kind, bool nested);
  void PostMove(bool nested);
  void PostKey(bool nested);
  Handler NewHandler(Kind kind, bool nested) const {
    Handler h{kind, nested};
    h.game = restarts_seen_;
    return h;
  }
  void RunHandler(Pixel p, Handler handler);
  void CountMoveWhenMade();

  void OnStep(Ticker& ticker, double delta, double now);
  void OnPump();
  void NoteEmptiedCells();
  void Check(const char* where);
  void CheckAtTopLevel();
  // A broken rule. A fatal one (the board and the objects disagree, an
  // exception, a handler that does not end) stops the game; any other is
  // recorded once per game and the game goes on, to see what follows.
  void Violation(const std::string& what, bool fatal = true);

  uint32_t seed_;
  PlayFigures& figures_;
  std::mt19937 random_;
  std::unique_ptr<Game> game_;
  std::vector<Handler> handlers_;
  bool abandoned_ = false;
  // Set when StepFrame waits for its turn, cleared by the step that follows.
  bool frame_step_asked_ = false;
  // Restarts accepted so far; a handler begun before the latest one belongs
  // to a game that is gone and must change nothing any more.
  int restarts_seen_ = 0;
  BoardGrid checked_board_;
  int32_t checked_score_ = 0;
  std::vector<std::string> recorded_;
  BoardGrid last_board_;
  int emptied_at_[kBoardSize + 1][kBoardSize + 1]{};
  bool emptied_now_ = false;
  // From a restart until the next wave starts the score must stay 0.
  bool fresh_game_ = false;
  bool restarted_ = false;
  int actions_ = 0;
  int actions_since_restart_ = 0;
  int pumps_ = 0;
  int close_at_pump_ = -1;

  Pixel ball_[kBoardSize + 1][kBoardSize + 1]{};
  Pixel cell_[kBoardSize + 1][kBoardSize + 1]{};
  std::vector<Pixel> board_points_;
  std::vector<Pixel> others_;  // texts, grid, background, minimize
  Pixel close_{};
  Pixel restart_{};
};

Player::Player(uint32_t seed, PlayFigures& figures)
    : seed_(seed), figures_(figures), random_(seed), game_(std::make_unique<Game>()) {
  game_->host.next_seed = [this] { return static_cast<uint32_t>(random_()); };
  if (Chance() < kNestedCloseGames) close_at_pump_ = 1 + Below(kNestedCloseLatestPump);
  AimEverything();
  HookTheGame();
}

void Player::AimEverything() {
  fakes::ViewerScript& view = game_->host.viewer;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      ball_[x][z] = game_->AimAtBall(x, z);
      cell_[x][z] = game_->AimAtCell(x, z);
    }
  }
  // Anywhere on the top face (gaps and edges included), and on the strip
  // beyond the last Z band and the front face.
  std::uniform_real_distribution<float> across(-7.6f, 7.6f);
  std::uniform_real_distribution<float> front(7.4f, 7.5f);
  for (int i = 0; i < 48; ++i)
    board_points_.push_back(view.Aim("Cube1", {across(random_), 0.5f, across(random_)}));
  for (int i = 0; i < 12; ++i)
    board_points_.push_back(view.Aim("Cube1", {across(random_), 0.5f, front(random_)}));
  for (const char* name :
       {"SpaceText2", "SpaceText3", "SpaceText4", "SpaceText5", "XYZGrid1", ""}) {
    others_.push_back(view.Aim(name));
  }
  close_ = view.Aim("SpaceText1");
  restart_ = view.Aim("SpaceText6");
}

void Player::HookTheGame() {
  game_->host.on_pump = [this] { OnPump(); };
  game_->host.clock.on_frame_step = [this] { frame_step_asked_ = true; };
  Form().GLCadencer1->SetOnProgress(
      [this](Ticker& t, double delta, double now) { OnStep(t, delta, now); });
}

void Player::Play() {
  handlers_.push_back(NewHandler(Kind::kWave, false));
  try {
    Form().FormCreate();
  } catch (const Abandoned&) {
  }
  handlers_.pop_back();
  Check("after FormCreate");
  while (!abandoned_ && !Released() && actions_ < kMostActions) {
    TopLevelAction();
    ++actions_;
    ++actions_since_restart_;
    game_->host.clock.Advance(game_->host.RefreshPeriod());
    game_->host.app.ProcessMessages();
    CheckAtTopLevel();
  }
  if (Released() && !restarted_) ++figures_.closes;
  if (!abandoned_ && !Released()) Form().Close();
  game_->host.app.ProcessMessages();
  Check("after the close");
  if (!abandoned_ && !game_->host.app.Terminated()) Violation("the close did not end the loop");
  ++figures_.games;
}

void Player::TopLevelAction() {
  if (restarted_ && actions_since_restart_ >= kActionsAfterRestart) {
    // The new game has begun: close it, by the symbol or by Escape.
    if (Chance() < 0.5) {
      PostClick(close_, Kind::kClose, false);
    } else {
      game_->host.keys.KeyDown(kVkEscape);
    }
    return;
  }
  if (Form().GameState == gsGameOver) {
    PostClick(restart_, Kind::kRestart, false);
    return;
  }
  PlayAtRandom();
}

void Player::PlayAtRandom() {
  const double r = Chance();
  if (r < 0.40) {
    PostMove(false);
  } else if (r < 0.55) {
    PostClick(ball_[1 + Below(kBoardSize)][1 + Below(kBoardSize)], Kind::kSelect, false);
  } else if (r < 0.65) {
    PostClick(cell_[1 + Below(kBoardSize)][1 + Below(kBoardSize)], Kind::kMove, false);
  } else if (r < 0.78) {
    PostClick(board_points_[Below(static_cast<int>(board_points_.size()))], Kind::kMove, false);
  } else if (r < 0.86) {
    PostClick(others_[Below(static_cast<int>(others_.size()))], Kind::kClick, false);
  } else if (r < 0.88) {
    PostClick(restart_, Kind::kRestart, false);
  } else if (r < 0.98) {
    PostKey(false);
  }
  // Otherwise only the pump: the ticker steps, the selected ball bounces.
}

void Player::PostNested() {
  if (emptied_now_ && Chance() < kMoveWhereBallsVanishRate) PostMove(true);
  if (Form().SpaceText6->Visible() && Chance() < kRestartWhenShownRate) {
    PostClick(restart_, Kind::kRestart, true);
  }
  const double r = Chance();
  if (r < kNestedMoveRate) {
    PostMove(true);
  } else if (r < kNestedMoveRate + kNestedClickRate) {
    PostClick(board_points_[Below(static_cast<int>(board_points_.size()))], Kind::kMove, true);
  } else if (r < kNestedMoveRate + kNestedClickRate + kNestedRestartRate) {
    PostClick(restart_, Kind::kRestart, true);
  } else if (r < kNestedMoveRate + kNestedClickRate + kNestedRestartRate + kNestedKeyRate) {
    PostKey(true);
  }
  if (pumps_ == close_at_pump_) PostClick(close_, Kind::kClose, true);
}

// A ball click and a board click together, greedily chosen on the board as it
// is now; by the time they run, nested handlers may have changed it.
void Player::PostMove(bool nested) {
  if (Released()) return;
  Preferred preferred{};
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      preferred[x][z] =
          emptied_at_[x][z] > 0 && pumps_ - emptied_at_[x][z] < kPumpsACellStaysPreferred;
    }
  }
  const std::optional<PlannedMove> move = ChooseMove(Form().Board, preferred, random_);
  if (!move) return;
  PostClick(ball_[move->source.x][move->source.z], Kind::kSelect, nested);
  PostClick(cell_[move->target.x][move->target.z], Kind::kMove, nested);
}

// An arrow pressed, released, or tapped between two ticks.
void Player::PostKey(bool nested) {
  const int vk = Chance() < 0.5 ? kVkLeft : kVkRight;
  const int how = Below(3);
  game_->host.app.Post([this, vk, how, nested] {
    handlers_.push_back(NewHandler(Kind::kClick, nested));
    KeyState& keys = game_->host.keys;
    if (how != 1) keys.KeyDown(vk);
    if (how != 0) keys.KeyUp(vk);
    handlers_.pop_back();
    Check("after a key");
  });
}

void Player::PostClick(Pixel p, Kind kind, bool nested) {
  game_->host.app.Post([this, p, kind, nested] { RunHandler(p, NewHandler(kind, nested)); });
}

void Player::RunHandler(Pixel p, Handler handler) {
  if (abandoned_ || Released()) return;
  if (handler.kind == Kind::kMove && Form().SelectedBall != nullptr) {
    const Vec3& at = Form().SelectedBall->Position();
    const Vec3 point = Form().GLSceneViewer1->PixelRayToWorld(p.x, p.y);
    handler.source = {XIndexOf(at.x), ZIndexOf(at.z)};
    handler.target = {XBand(point.x), ZBand(point.z)};
  }
  const bool restart_shown = Form().SpaceText6->Visible();
  // The restart is accepted: it begins the new game itself.
  if (handler.kind == Kind::kRestart && restart_shown) ++restarts_seen_;
  handler.game = restarts_seen_;
  handlers_.push_back(handler);
  // Pops the handler also when the click unwinds with an exception.
  struct Pop {
    std::vector<Handler>& handlers;
    ~Pop() { handlers.pop_back(); }
  } pop{handlers_};
  game_->Click(p);
  CountMoveWhenMade();
  if (handler.kind == Kind::kRestart && restart_shown && !Released()) {
    ++figures_.restarts;
    fresh_game_ = true;
    if (!handler.nested) {
      restarted_ = true;
      actions_since_restart_ = 0;
    }
    if (Form().BallCount != 3 || Form().Score != 0)
      Violation("a restart did not begin with three balls and no points");
  }
  Check("after a click");
}

// A move is made once its source is empty and its target holds a ball; the
// first pump after the jump (or the handler's end) sees it.
void Player::CountMoveWhenMade() {
  if (handlers_.empty() || Released()) return;
  Handler& h = handlers_.back();
  if (h.kind != Kind::kMove || h.counted || !OnBoard(h.source.x, h.source.z) ||
      !OnBoard(h.target.x, h.target.z)) {
    return;
  }
  if (Form().Board[h.source.x][h.source.z] == 0 && Form().Board[h.target.x][h.target.z] != 0) {
    h.counted = true;
    ++figures_.moves;
    if (h.nested) ++figures_.nested_moves;
  }
}

void Player::OnStep(Ticker& ticker, double delta, double now) {
  ++figures_.steps;
  if (!abandoned_ && !handlers_.empty() && ++handlers_.back().own_steps > kMostStepsOfAHandler) {
    Violation("a handler took more than " + std::to_string(kMostStepsOfAHandler) + " frame steps");
  }
  if (abandoned_) throw Abandoned();
  // A handler begun in a game that a restart has replaced must stop: a frame
  // step that it asks for means it went on over the new game. (The ticker's
  // scheduled steps, taken in its pumps, are not its own.)
  if (frame_step_asked_ && !handlers_.empty() && handlers_.back().game != restarts_seen_) {
    Violation("an operation of a game that was restarted went on", false);
  }
  frame_step_asked_ = false;
  Form().GLCadencer1Progress(ticker, delta, now);
}

void Player::OnPump() {
  ++pumps_;
  if (abandoned_) return;
  CountMoveWhenMade();
  NoteEmptiedCells();
  Check("after a pump");
  if (!handlers_.empty() && !Released()) PostNested();
}

void Player::NoteEmptiedCells() {
  emptied_now_ = false;
  if (Released()) return;
  const BoardGrid& board = Form().Board;
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int z = 1; z <= kBoardSize; ++z) {
      if (last_board_[x][z] == 0 || board[x][z] != 0) continue;
      emptied_at_[x][z] = pumps_;
      emptied_now_ = true;
    }
  }
  last_board_ = board;
}

void Player::Check(const char* where) {
  if (abandoned_) return;
  const std::string where_text = std::string(where) + ": ";
  const std::string broken = BoardInvariantViolation(Form(), *Form().Cube1);
  if (!broken.empty()) return Violation(where_text + broken);
  if (!game_->host.reports.empty()) {
    return Violation(where_text + "an exception was reported: " + game_->host.reports.front());
  }
  if (Released()) return;
  const bool changed = !(Form().Board == checked_board_) || Form().Score != checked_score_;
  checked_board_ = Form().Board;
  checked_score_ = Form().Score;
  if (changed && !handlers_.empty() && handlers_.back().game != restarts_seen_) {
    Violation("an operation of a game that was restarted changed the new game", false);
  }
  const bool over = Form().GameState == gsGameOver;
  if (over && Form().BallCount != kBoardSize * kBoardSize) {
    Violation("balls were removed after the game was over", false);
  }
  if (over != Form().SpaceText6->Visible()) {
    Violation(
        over ? "game over without the restart text" : "the restart text is shown in a running game",
        false);
  }
  if (fresh_game_) {
    if (Form().GameState == gsSpawning) {
      fresh_game_ = false;
    } else if (Form().Score != 0) {
      Violation("points in a new game before its first move", false);
      fresh_game_ = false;
    }
  }
}

// Nothing is under way between two top-level pumps.
void Player::CheckAtTopLevel() {
  Check("between actions");
  if (abandoned_ || Released()) return;
  if (Form().GameState == gsSpawning) {
    Violation("the game stays in gsSpawning with no wave under way");
  }
}

void Player::Violation(const std::string& what, bool fatal) {
  if (abandoned_) return;
  if (std::find(recorded_.begin(), recorded_.end(), what) != recorded_.end()) return;
  recorded_.push_back(what);
  abandoned_ = fatal;
  figures_.violations.push_back("seed " + std::to_string(seed_) + ", action " +
                                std::to_string(actions_) + ", pump " + std::to_string(pumps_) +
                                ": " + what);
}

}  // namespace

void PlayGame(uint32_t seed, PlayFigures& figures) {
  Player(seed, figures).Play();
}

}  // namespace random_player
}  // namespace velmoran
