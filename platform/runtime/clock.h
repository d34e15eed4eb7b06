// SPDX-License-Identifier: MIT
// The time source of the ticker and the message loop, injectable so that
// tests step without waiting.
#pragma once

namespace velmoran {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a steady, high-resolution clock.
  virtual double Now() = 0;
  // Returns once Now() >= `time` (at once when it already is).
  virtual void SleepUntil(double time) = 0;
};

// The real clock: std::chrono::steady_clock.
class SystemClock : public Clock {
 public:
  double Now() override;
  void SleepUntil(double time) override;
};

// A clock for tests: time moves only when told to, or when slept on.
class ManualClock : public Clock {
 public:
  double Now() override { return now_; }
  void SleepUntil(double time) override {
    if (time > now_) now_ = time;
  }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace velmoran
