// SPDX-License-Identifier: MIT
// A window system for runtime tests: events are queued by the test and
// delivered at the next Poll; Wait records its timeout, lets the clock run
// for it and can deliver a prepared event when it wakes.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/event_source.h"

namespace velmoran {

class ScriptedEvents : public EventSource {
 public:
  explicit ScriptedEvents(ManualClock& clock) : clock_(clock) {}

  // An event pending from now on, handled by `handler` when dispatched.
  void Arrive(Message handler) { pending_.push_back(std::move(handler)); }
  // An event that arrives while the next Wait that may block (a timeout other
  // than 0) blocks.
  void ArriveDuringWait(Message handler) { during_wait_.push_back(std::move(handler)); }

  void Poll(std::vector<Message>& out) override {
    for (Message& m : pending_) out.push_back(std::move(m));
    pending_.clear();
  }
  // A loop that never ends fails the test instead of hanging it.
  void Wait(double timeout_seconds) override {
    waits.push_back(timeout_seconds);
    if (waits.size() > kMaxWaits) throw std::runtime_error("the message loop kept waiting");
    if (timeout_seconds == 0.0) return;
    if (timeout_seconds > 0.0) clock_.Advance(timeout_seconds);
    for (Message& m : during_wait_) pending_.push_back(std::move(m));
    during_wait_.clear();
  }

  std::vector<double> waits;

 private:
  static constexpr size_t kMaxWaits = 1000;
  ManualClock& clock_;
  std::vector<Message> pending_;
  std::vector<Message> during_wait_;
};

}  // namespace velmoran
