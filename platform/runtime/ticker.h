// The frame ticker: one step counts its depth, pumps messages when it is the
// outermost, reads the clock and calls the progress handler. It keeps its own
// request in the application's schedule slot, paced to the display's refresh
// period; scheduled steps are skipped, never nested, while a step runs.
#pragma once

#include <functional>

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
  // Disabling cancels the scheduled request; enabling schedules one.
  void SetEnabled(bool enabled);

  // Starts the schedule (the layout has been loaded): queues the first request.
  void Activate();

  // One step, as StepFrame asks for it: waits until a refresh period has
  // passed since the last step began, then steps. Does nothing at all when
  // disabled. An exception from the progress handler passes to the caller.
  void Progress();

  // Steps running at the moment, nested ones counted each.
  int ProgressDepth() const { return depth_; }

 private:
  void OnScheduledRequest();
  void Step();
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
  double last_step_start_ = 0.0;
  bool has_stepped_ = false;
};

}  // namespace velmoran
