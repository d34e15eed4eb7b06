// SPDX-License-Identifier: MIT
// Where the application's window-system events come from. The SDL source
// wraps SDL's queue; the headless one has no events, for tests.
#pragma once

#include <functional>
#include <vector>

namespace velmoran {

using Message = std::function<void()>;

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Appends a message for every pending window event to `out`; never blocks.
  virtual void Poll(std::vector<Message>& out) = 0;
  // Blocks until a window event is pending or `timeout_seconds` have passed;
  // a negative timeout waits without limit. Leaves the event pending.
  virtual void Wait(double timeout_seconds) = 0;
};

// No window system at all: nothing is ever pending; Wait returns at once.
class HeadlessEventSource : public EventSource {
 public:
  void Poll(std::vector<Message>&) override {}
  void Wait(double) override {}
};

}  // namespace velmoran
