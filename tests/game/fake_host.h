// SPDX-License-Identifier: MIT
// A scripted host for the main form in tests: no window and no events of its
// own, a manual clock, keys set by the test, a viewer whose picks and world
// points the test sets, a recorded minimize and a fixed seed (or one the test
// draws for every wave). Also small helpers to lay out boards and to count
// ticks and pumps.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/form_host.h"
#include "form/main_form.h"
#include "scene/board_geometry.h"
#include "tests/scene_printers.h"

namespace velmoran {
namespace fakes {

struct Pixel {
  int x;
  int y;
};

// What the scripted view answers: for each pixel the name of the object drawn
// there and the world point. An object is picked only while it and its
// parents are visible and it is still in the scene.
struct ViewerScript {
  struct Target {
    std::string name;
    Vec3 point;
  };

  // Returns a pixel of its own at which `name` is drawn, at world `point`.
  Pixel Aim(const std::string& name, Vec3 point = {}) {
    const Pixel p{next_x++, 7};
    targets[{p.x, p.y}] = Target{name, point};
    return p;
  }

  std::map<std::pair<int, int>, Target> targets;
  int next_x = 1;
  Scene* scene = nullptr;
  int created = 0;
  int destroyed = 0;
  int picks = 0;
};

inline SceneObject* FindVisible(SceneObject& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (!child->Visible()) continue;
    if (child->Name() == name) return child.get();
    if (SceneObject* found = FindVisible(*child, name)) return found;
  }
  return nullptr;
}

class ScriptedViewer : public Viewer {
 public:
  explicit ScriptedViewer(ViewerScript& script) : script_(script) { ++script_.created; }
  ~ScriptedViewer() override { ++script_.destroyed; }

  SceneObject* GetPickedObject(int x, int y) override {
    ++script_.picks;
    const auto it = script_.targets.find({x, y});
    if (it == script_.targets.end() || it->second.name.empty()) return nullptr;
    return FindVisible(*script_.scene, it->second.name);
  }
  Vec3 PixelRayToWorld(int x, int y) override {
    const auto it = script_.targets.find({x, y});
    return it == script_.targets.end() ? Vec3{} : it->second.point;
  }

 private:
  ViewerScript& script_;
};

// The manual clock, telling whoever asks when a StepFrame waits for its turn:
// the ticker's own scheduled steps never wait.
class StepClock : public ManualClock {
 public:
  void SleepUntil(double time) override {
    if (on_frame_step) on_frame_step();
    ManualClock::SleepUntil(time);
  }
  std::function<void()> on_frame_step;
};

class FakeHost : public FormHost {
 public:
  FakeHost() : app(events, clock, [this](const std::string& m) { reports.push_back(m); }) {
    // Runs at the end of every message pump: counts it and runs the test's hook.
    app.AddPaintHandler([this] {
      ++pumps;
      if (on_pump) on_pump();
    });
    // The game's window has the keyboard focus unless a test takes it away.
    keys.SetFocus(true);
  }

  Application& App() override { return app; }
  Clock& TickerClock() override { return clock; }
  double RefreshPeriod() override { return 1.0 / 60.0; }
  KeyState& Keys() override { return keys; }
  std::unique_ptr<Viewer> CreateViewer(Scene& scene, Camera&, std::function<void()>) override {
    viewer.scene = &scene;
    return std::make_unique<ScriptedViewer>(viewer);
  }
  void Minimize() override { ++minimized; }
  uint32_t RandomSeed() override {
    ++seed_requests;
    return next_seed ? next_seed() : seed;
  }
  void Announce(const std::string& text) override {
    announcements.push_back(text);
    if (on_announce) on_announce(text);
  }

  HeadlessEventSource events;
  StepClock clock;
  Application app;
  KeyState keys;
  ViewerScript viewer;
  std::vector<std::string> reports;
  std::function<void()> on_pump;
  int pumps = 0;
  int minimized = 0;
  uint32_t seed = 20240611;
  // When set, gives the seed of every wave instead of `seed`.
  std::function<uint32_t()> next_seed;
  int seed_requests = 0;
  // Everything the form said to a screen reader, in order; each is handed
  // to `on_announce` as well when it is set.
  std::vector<std::string> announcements;
  std::function<void(const std::string&)> on_announce;
};

// A host and the form built on it.
struct Game {
  FakeHost host;
  TMainForm form{host};

  // What FormCreate does before its wave: an empty list, no selection, score
  // 0, an empty board; the game then waits for the player.
  void StartEmpty() {
    form.Balls = std::make_unique<std::vector<Sphere*>>();
    form.SelectedBall = nullptr;
    form.Score = 0;
    form.ClearBoard();
    form.GameState = gsReady;
  }

  // A grown ball of `code` on the empty cell (x, z).
  Sphere* Put(int x, int z, int32_t code) {
    Sphere* ball = form.AddBall(static_cast<uint8_t>(x), static_cast<uint8_t>(z), code);
    ball->SetRadius(0.48f);
    return ball;
  }

  // Fills every cell not in `free_cells` with a pattern in which no two balls
  // of one colour lie within five cells of each other on any line, so no
  // run can form while four or fewer cells of a line are free.
  void FillPattern(const std::vector<std::pair<int, int>>& free_cells) {
    for (int x = 1; x <= kBoardSize; ++x) {
      for (int z = 1; z <= kBoardSize; ++z) {
        bool skip = false;
        for (const auto& c : free_cells) skip = skip || (c.first == x && c.second == z);
        if (!skip) Put(x, z, PatternCode(x, z));
      }
    }
  }
  static int32_t PatternCode(int x, int z) { return (x + 2 * z) % 7 + 1; }

  // Clicks with the left button, no modifier.
  void Click(Pixel p) { form.ScnMouseDown(MouseButton::kLeft, 0, p.x, p.y); }
  // Queues a click for the next message pump.
  void PostClick(Pixel p) {
    host.app.Post([this, p] { Click(p); });
  }
  Pixel AimAtCell(int x, int z) {
    return host.viewer.Aim(
        "Cube1", {static_cast<float>(XCentres[x]), 0.5f, static_cast<float>(ZCentres[z])});
  }
  Pixel AimAtBall(int x, int z) {
    return host.viewer.Aim(BallName(static_cast<uint8_t>(x), static_cast<uint8_t>(z)));
  }

  // One tick as the ticker runs it, without the ticker.
  void Tick() { form.GLCadencer1Progress(*form.GLCadencer1, 0.0, 0.0); }

  // Counts the ticker's steps from now on; `on_tick` (when set) runs at the
  // start of each step with its number, 1 for the first.
  void CountTicks() {
    form.GLCadencer1->SetOnProgress([this](Ticker& t, double d, double n) {
      ++ticks;
      if (on_tick) on_tick(ticks);
      form.GLCadencer1Progress(t, d, n);
    });
  }
  int ticks = 0;
  std::function<void(int)> on_tick;

  std::string Invariant() const { return BoardInvariantViolation(form, *form.Cube1); }

  int Occupied() const {
    int n = 0;
    for (int x = 1; x <= kBoardSize; ++x) {
      for (int z = 1; z <= kBoardSize; ++z) n += form.Board[x][z] != 0;
    }
    return n;
  }
};

}  // namespace fakes
}  // namespace velmoran
