// SPDX-License-Identifier: MIT
// The load of a paced program as the idle figures count it: the whole
// process's processor time (all threads) and the X server's over a span that
// starts a while after the first tick, the tick rate and the peak memory;
// one row per configuration, the same for the game and its floors.
#pragma once

#include <string>

namespace velmoran {

class LoadMeter {
 public:
  // After the first tick, before measuring.
  static constexpr double kSettleSeconds = 2.0;
  static constexpr double kMeasureSeconds = 20.0;

  // What a tick did to the measurement.
  enum class Phase { kSettling, kStarted, kMeasuring, kEnded, kOver };
  // Counts one tick.
  Phase Tick();
  // Seconds since the first tick.
  double SinceFirstTick() const;
  bool Ended() const { return ended_; }
  // Prints the row; `window` says what the window was doing.
  void PrintRow(const std::string& threads, const char* window) const;
  // The header of the rows.
  static void PrintHeader();

 private:
  struct Sample {
    double wall = 0.0, cpu = 0.0, server_cpu = 0.0;
    long ticks = 0;
  };
  Sample Now() const;
  long ticks_ = 0;
  double first_tick_ = -1.0;
  bool measuring_ = false, ended_ = false;
  Sample start_, span_;
};

}  // namespace velmoran
