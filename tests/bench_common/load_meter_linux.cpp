// SPDX-License-Identifier: MIT
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "load_meter.h"
#include "process_cpu.h"

namespace velmoran {

// Without XVFB_PID the server's time comes back negative, which marks it as unknown.
LoadMeter::Sample LoadMeter::Now() const {
  return {WallSeconds(), ProcessCpuSeconds(), CpuSecondsOf(std::getenv("XVFB_PID")), ticks_};
}

// kStarted and kEnded are each returned for a single tick, so a caller can act on them once; after
// kEnded each further call gives kOver.
LoadMeter::Phase LoadMeter::Tick() {
  ++ticks_;
  if (ended_) return Phase::kOver;
  // Only the clock at most ticks: reading the processor times costs
  // system calls (the server's a file in /proc), which would weigh in the
  // figure itself.
  const double wall = WallSeconds();
  // A negative value means that no tick has come yet.
  if (first_tick_ < 0.0) first_tick_ = wall;
  if (!measuring_) {
    if (wall - first_tick_ < kSettleSeconds) return Phase::kSettling;
    measuring_ = true;
    start_ = Now();
    return Phase::kStarted;
  }
  if (wall - start_.wall < kMeasureSeconds) return Phase::kMeasuring;
  ended_ = true;
  const Sample now = Now();
  span_ = {now.wall - start_.wall, now.cpu - start_.cpu, now.server_cpu - start_.server_cpu,
           now.ticks - start_.ticks};
  // Two failed readings would subtract to 0 (-1 less -1) and pass for an idle server; the negative
  // value makes PrintRow show n/a.
  if (start_.server_cpu < 0.0) span_.server_cpu = -1.0;
  return Phase::kEnded;
}

double LoadMeter::SinceFirstTick() const {
  return first_tick_ < 0.0 ? 0.0 : WallSeconds() - first_tick_;
}

void LoadMeter::PrintHeader() {
  std::printf("%-9s %-10s %9s %9s %9s %9s\n", "threads", "window", "load %", "server %", "ticks/s",
              "peak MB");
  std::fflush(stdout);
}

// Meant for after kEnded, as the divisor span_.wall is 0 until then. The load is relative to one
// processor: 5 seconds of processor time over 20 give 25, and several threads can exceed 100.
void LoadMeter::PrintRow(const std::string& threads, const char* window) const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  char server_share[32] = "n/a";
  if (span_.server_cpu >= 0.0) {
    std::snprintf(server_share, sizeof server_share, "%.1f", 100.0 * span_.server_cpu / span_.wall);
  }
  // Linux gives ru_maxrss in kilobytes, so the division by 1024 yields megabytes.
  std::printf("%-9s %-10s %9.2f %9s %9.1f %9.1f\n", threads.c_str(), window,
              100.0 * span_.cpu / span_.wall, server_share, span_.ticks / span_.wall,
              usage.ru_maxrss / 1024.0);
  std::fflush(stdout);
}

}  // namespace velmoran
