// SPDX-License-Identifier: MIT
// The frame ticker: one step with its depth count and its pump, the request
// kept in the application's schedule slot, and the pacing of both to the
// display's refresh period.
#include "platform/runtime/ticker.h"

#include <utility>

namespace velmoran {

namespace {
// Counts a step as running for its whole length, also when an exception
// passes.
class DepthCount {
 public:
  explicit DepthCount(int& depth) : depth_(depth) { ++depth_; }
  ~DepthCount() { --depth_; }
  DepthCount(const DepthCount&) = delete;
  DepthCount& operator=(const DepthCount&) = delete;

 private:
  int& depth_;
};
}  // namespace

Ticker::Ticker(Application& app, Clock& clock, double period)
    : app_(app), clock_(clock), period_(period), start_time_(clock.Now()) {}

Ticker::~Ticker() {
  if (active_ && enabled_) app_.CancelSchedule();
}

void Ticker::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled_) {
    app_.CancelSchedule();
    return;
  }
  // Times count from the moment of enabling again.
  start_time_ = clock_.Now();
  has_last_time_ = false;
  if (active_) ScheduleNext();
}

void Ticker::Activate() {
  active_ = true;
  if (enabled_) ScheduleNext();
}

void Ticker::Progress() {
  if (!enabled_) return;
  if (has_stepped_) clock_.SleepUntil(next_due_);
  Step();
}

void Ticker::OnScheduledRequest() {
  if (!enabled_) return;
  if (app_.Terminated()) {
    SetEnabled(false);
    return;
  }
  // Scheduled steps never nest: a pump inside a running step only re-arms.
  if (depth_ != 0) {
    ScheduleNext();
    return;
  }
  try {
    Step();
  } catch (...) {
    // The application's pump reports it; no further scheduled steps.
    SetEnabled(false);
    throw;
  }
  if (enabled_) ScheduleNext();
}

void Ticker::Step() {
  const DepthCount running(depth_);
  if (!enabled_) return;
  AdvanceDueTime(clock_.Now());
  if (depth_ == 1) app_.ProcessMessages();
  if (!enabled_) return;
  const double new_time = clock_.Now() - start_time_;
  const double delta_time = has_last_time_ ? new_time - last_time_ : 0.0;
  last_time_ = new_time;
  has_last_time_ = true;
  if (on_progress_) on_progress_(*this, delta_time, new_time);
}

// Steps keep to a grid of refresh periods while they come on time, so that
// waking a little late does not slow the rate below the display's; after a
// stall of more than a period the grid starts afresh from this step.
void Ticker::AdvanceDueTime(double step_start) {
  const bool on_time = has_stepped_ && step_start < next_due_ + period_;
  next_due_ = (on_time ? next_due_ : step_start) + period_;
  has_stepped_ = true;
}

void Ticker::ScheduleNext() {
  const double due = has_stepped_ ? next_due_ : clock_.Now();
  app_.Schedule(due, [this] { OnScheduledRequest(); });
}

}  // namespace velmoran
