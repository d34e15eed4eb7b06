// SPDX-License-Identifier: MIT
// The game's memory over many games: the real program, played by clicks on
// its own window (a ball, then a free cell it can reach, chosen greedily on
// the board; the restart text once the board is full) until `games` games
// have ended, printing after each the resident set and the heap in use. What
// a game keeps for the next (caches, pools) shows as growth in the first
// game; a leak as growth from game to game.
//   bench_memory [GAMES]   (default 20; under an X server, as bench_idle)
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

#include "app/start_order.h"
#include "platform/render/view_geometry.h"
#include "platform/window/sdl_video.h"
#include "random_player/greedy_move.h"
#include "scene/board_geometry.h"

namespace velmoran {
namespace {

constexpr float kCellTop = 0.5f;  // the board's top face, where a cell is clicked
// Moves tried in a tick before the player waits for the next.
constexpr int kAttempts = 8;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The heap in use: the blocks of every arena (the rasterizer threads have
// their own) and the large ones mapped alone.
double HeapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

class Player {
 public:
  Player(TMainForm& form, SdlFormHost& host, int games) : form_(form), host_(host), games_(games) {}

  // At each outermost tick: plans the next clicks once the last ones ran.
  void OnTick() {
    if (!started_) {
      started_ = true;
      std::printf("at the first tick: resident %.1f MB, heap %.1f MB\n", ResidentMegabytes(),
                  HeapMegabytes());
      std::fflush(stdout);
    }
    if (busy_ || form_.Balls == nullptr) return;
    if (form_.GameState == gsGameOver) {
      ++ended_;
      std::printf("game %3d: %4d points, resident %7.1f MB, heap %6.1f MB\n", ended_, form_.Score,
                  ResidentMegabytes(), HeapMegabytes());
      std::fflush(stdout);
      if (ended_ >= games_) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        busy_ = true;
        return;
      }
      PostClicks({RestartPixel()});
      return;
    }
    if (form_.GameState == gsSpawning) return;
    // A greedy move whose ball and cell can both be clicked: a nearer ball
    // may hide either; then the cells preferred at random vary the choice.
    random_player::Preferred preferred{};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const std::optional<random_player::PlannedMove> move =
          random_player::ChooseMove(form_.Board, preferred, random_);
      if (!move) return;
      const std::optional<PixelPoint> ball = BallPixel(move->source.x, move->source.z);
      const std::optional<PixelPoint> cell = CellPixel(move->target.x, move->target.z);
      if (ball && cell) {
        PostClicks({*ball, *cell});
        return;
      }
      for (auto& row : preferred) {
        for (bool& cell_preferred : row) cell_preferred = random_() % 2 == 0;
      }
    }
  }

 private:
  ViewGeometry View() const {
    return MakeViewGeometry(*form_.GLCamera1, kMainFormWidth, kMainFormHeight, kMainFormWidth,
                            kMainFormHeight);
  }
  // The first of `points` (world) whose pixel picks `wanted`.
  std::optional<PixelPoint> Picking(const std::vector<Vec3>& points,
                                    const SceneObject* wanted) const {
    for (const Vec3& point : points) {
      const PixelPoint p = WorldToPixel(View(), point);
      if (form_.GLSceneViewer1->GetPickedObject(static_cast<int>(p.x), static_cast<int>(p.y)) ==
          wanted)
        return p;
    }
    return std::nullopt;
  }
  std::optional<PixelPoint> BallPixel(int x, int z) const {
    const SceneObject* ball =
        form_.Cube1->FindChild(BallName(static_cast<uint8_t>(x), static_cast<uint8_t>(z)));
    if (ball == nullptr) return std::nullopt;
    const Vec3 at = AbsolutePosition(*ball);
    return Picking({at, at + Vec3{0.0f, 0.3f, 0.0f}, at + Vec3{0.0f, 0.0f, -0.3f}}, ball);
  }
  // A point of the cell's top face that no ball hides.
  std::optional<PixelPoint> CellPixel(int x, int z) const {
    std::vector<Vec3> points;
    for (float dz : {0.0f, -0.6f, 0.6f, -0.3f, 0.3f}) {
      for (float dx : {0.0f, -0.5f, 0.5f}) {
        points.push_back(
            {static_cast<float>(XCentres[x]) + dx, kCellTop, static_cast<float>(ZCentres[z]) + dz});
      }
    }
    return Picking(points, form_.Cube1);
  }
  // A pixel where the restart text is drawn, found by picking around the
  // text's origin.
  PixelPoint RestartPixel() const {
    const Vec3 origin = AbsolutePosition(*form_.SpaceText6);
    std::vector<Vec3> points;
    for (float dy = 0.0f; dy <= 0.6f; dy += 0.1f) {
      for (float dx = -1.0f; dx <= 1.0f; dx += 0.1f) points.push_back(origin + Vec3{dx, dy, 0.0f});
    }
    return Picking(points, form_.SpaceText6).value_or(WorldToPixel(View(), origin));
  }
  // Queues the clicks for the message pumps, one per pump; the next plan
  // waits until the last has run (with every frame step it took).
  void PostClicks(std::initializer_list<PixelPoint> pixels) {
    busy_ = true;
    size_t left = pixels.size();
    for (const PixelPoint& p : pixels) {
      host_.App().Post([this, p, last = --left == 0] {
        if (form_.Balls != nullptr) {
          form_.ScnMouseDown(MouseButton::kLeft, 0, static_cast<int>(p.x), static_cast<int>(p.y));
        }
        if (last) busy_ = false;
      });
    }
  }

  TMainForm& form_;
  SdlFormHost& host_;
  const int games_;
  int ended_ = 0;
  bool busy_ = false;
  bool started_ = false;
  std::mt19937 random_{20270104};
};

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  using namespace velmoran;
  const int games = argc > 1 ? std::atoi(argv[1]) : 20;
  const SdlVideo video;
  std::printf("after start-up: resident %.1f MB, heap %.1f MB\n", ResidentMegabytes(),
              HeapMegabytes());
  std::optional<Player> player;
  RunStartOrder([&](TMainForm& form, SdlFormHost& host) {
    player.emplace(form, host, games);
    form.GLCadencer1->SetOnProgress([&](Ticker& sender, double delta, double now) {
      if (sender.ProgressDepth() == 1) player->OnTick();
      form.GLCadencer1Progress(sender, delta, now);
    });
  });
  return 0;
}
