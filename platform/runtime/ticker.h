// SPDX-License-Identifier: MIT
// The frame ticker: one step counts its depth, pumps messages when it is the
// outermost, reads the clock and calls the progress handler. It keeps its own
// request in the application's schedule slot, paced to the display's refresh
// period; scheduled steps are skipped, never nested, while a step runs.
//
// Once the application has taken the quit request, the next scheduled
// request disables the ticker instead of stepping it. An exception escaping a scheduled step is
// reported by the application's pump and disables the ticker for the rest of
// the run.
#pragma once

#include <functional>
#include <utility>

#include "platform/runtime/application.h"
#include "platform/runtime/clock.h"

namespace velmoran {

class Ticker {
 public:
  using ProgressHandler = std::function<void(Ticker& sender, double delta_time, double new_time)>;

  // `period` is the refresh period in seconds (1/60 where unknown).
  Ticker(Application& app, Clock& clock, double period);
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  void SetOnProgress(ProgressHandler handler) { on_progress_ = std::move(handler); }

  bool Enabled() const { return enabled_; }
  // Disabling cancels the scheduled request; enabling again schedules one
  // (once Activate has run), and the times then count from the enabling.
  void SetEnabled(bool enabled);

  // Starts the schedule (the layout has been loaded): places the first
  // request, due at once.
  void Activate();

  // One step, as StepFrame asks for it: waits (Clock::SleepUntil) until a
  // refresh period has passed since the last step began, then steps. Does
  // nothing at all when disabled: no pump, no handler. An exception from the
  // progress handler passes to the caller; the ticker stays enabled.
  void Progress();

  // Steps running at the moment, nested ones counted each.
  int ProgressDepth() const { return depth_; }

 private:
  void OnScheduledRequest();
  void Step();
  void AdvanceDueTime(double step_start);
  void ScheduleNext();

  Application& app_;
  Clock& clock_;
  double period_;
  ProgressHandler on_progress_;
  bool enabled_ = true;
  bool active_ = false;
  int depth_ = 0;
  double start_time_ = 0.0;
  double last_time_ = 0.0;
  bool has_last_time_ = false;
  double next_due_ = 0.0;  // when the next step may start
  bool has_stepped_ = false;
};

}  // namespace velmoran
