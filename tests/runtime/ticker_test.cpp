// SPDX-License-Identifier: MIT
// The frame ticker on a headless application and a manual clock: nesting of
// steps and pumps, the schedule, pacing, times, and what exceptions and the
// quit request do to it.
#include "platform/runtime/ticker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/scripted_events.h"

namespace velmoran {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct StepSeen {
  int depth;
  double delta_time;
  double new_time;
};

class TickerTest : public ::testing::Test {
 protected:
  static constexpr double kPeriod = 0.25;
  static constexpr double kCreated = 5.0;

  TickerTest() {
    app.AddPaintHandler([this] { ++pumps; });
    ticker.SetOnProgress([this](Ticker& sender, double delta_time, double new_time) {
      OnProgress(sender, delta_time, new_time);
    });
  }

  // The fake progress handler: records the step, then runs the test's hook.
  void OnProgress(Ticker& sender, double delta_time, double new_time) {
    EXPECT_EQ(&sender, &ticker);
    steps.push_back({sender.ProgressDepth(), delta_time, new_time});
    if (on_step) on_step();
  }

  static ManualClock ClockAt(double time) {
    ManualClock clock;
    clock.Advance(time);
    return clock;
  }

  ManualClock clock = ClockAt(kCreated);
  ScriptedEvents events{clock};
  std::vector<std::string> reports;
  Application app{events, clock, [this](const std::string& m) { reports.push_back(m); }};
  Ticker ticker{app, clock, kPeriod};
  std::vector<StepSeen> steps;
  std::function<void()> on_step;  // runs inside the progress handler
  int pumps = 0;                  // pumps that reached their end
};

TEST_F(TickerTest, ProgressNestedInAStepsPumpSkipsThePumpBeforeItsStep) {
  bool later_ran = false;
  std::vector<bool> later_ran_at_step;
  on_step = [&] { later_ran_at_step.push_back(later_ran); };
  app.Post([&] {
    app.Post([&] { later_ran = true; });
    ticker.Progress();  // a click handled in the outer step asks for a frame
  });

  ticker.Progress();

  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].depth, 2);
  EXPECT_EQ(steps[1].depth, 1);
  // The nested step did not pump: the message queued before it waited for
  // the outer pump, which ran it before the outer step's handler.
  EXPECT_THAT(later_ran_at_step, ElementsAre(false, true));
  EXPECT_EQ(pumps, 1);
  EXPECT_EQ(ticker.ProgressDepth(), 0);
}

TEST_F(TickerTest, PumpInsideAStepSkipsTheDueScheduledRequest) {
  ticker.Activate();  // due at once
  ticker.Progress();  // its pump meets the due request
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].depth, 1);

  // Skipped, not lost: it comes back one period after the step began.
  clock.Advance(kPeriod);
  app.ProcessMessages();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].depth, 1);
}

TEST_F(TickerTest, ScheduledStepsNeverNestEvenWhenAStepOutlastsThePeriod) {
  // Every tick takes four periods and pumps twice, so the re-armed request is
  // due in each of those pumps.
  on_step = [this] {
    clock.Advance(4 * kPeriod);
    app.ProcessMessages();
    app.ProcessMessages();
  };
  ticker.Activate();
  for (int pump = 0; pump < 3; ++pump) app.ProcessMessages();

  ASSERT_EQ(steps.size(), 3u);
  for (const StepSeen& step : steps) EXPECT_EQ(step.depth, 1);
}

TEST_F(TickerTest, PumpOutsideAnyStepTakesAtMostOneStepAndOnlyWhenDue) {
  ticker.Activate();
  struct Row {
    const char* name;
    double advance;
    size_t expected_steps;
  };
  const Row rows[] = {
      {"first request is due at once", 0.0, 1},
      {"again at once: not due", 0.0, 1},
      {"half a period on", kPeriod / 2, 1},
      {"one period after the step", kPeriod / 2, 2},
      {"short of the next period", kPeriod * 0.4, 2},
      {"many periods late: still one step", 40 * kPeriod, 3},
      {"right after it: not due", 0.0, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    clock.Advance(row.advance);
    app.ProcessMessages();
    EXPECT_EQ(steps.size(), row.expected_steps);
  }
}

TEST_F(TickerTest, DisabledTickerNeitherStepsNorPumps) {
  ticker.Activate();
  ticker.SetEnabled(false);
  bool message_ran = false;
  app.Post([&] { message_ran = true; });

  ticker.Progress();
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_FALSE(message_ran);
  EXPECT_EQ(pumps, 0);

  clock.Advance(10 * kPeriod);
  app.ProcessMessages();
  EXPECT_TRUE(message_ran);
  EXPECT_THAT(steps, IsEmpty()) << "disabling cancels the scheduled request";
}

TEST_F(TickerTest, EnablingAgainSchedulesAndCountsTimeFromThen) {
  ticker.Activate();
  app.ProcessMessages();
  ticker.SetEnabled(false);
  clock.Advance(3.0);
  ticker.SetEnabled(true);

  app.ProcessMessages();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].delta_time, 0.0);
  EXPECT_EQ(steps[1].new_time, 0.0);
}

TEST_F(TickerTest, ExceptionFromAScheduledStepIsReportedAndDisablesTheTicker) {
  on_step = [] { throw std::runtime_error("tick failed"); };
  ticker.Activate();
  app.ProcessMessages();
  EXPECT_THAT(reports, ElementsAre("tick failed"));
  EXPECT_FALSE(ticker.Enabled());
  EXPECT_EQ(ticker.ProgressDepth(), 0);

  // From now on a frame request does nothing at all, and nothing is scheduled.
  on_step = nullptr;
  const int pumps_before = pumps;
  ticker.Progress();
  EXPECT_EQ(pumps, pumps_before);
  clock.Advance(10 * kPeriod);
  app.ProcessMessages();
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(TickerTest, ExceptionFromProgressPassesToTheCallerAndTheTickerGoesOn) {
  on_step = [] { throw std::runtime_error("frame failed"); };
  ticker.Activate();
  EXPECT_THROW(ticker.Progress(), std::runtime_error);
  EXPECT_TRUE(ticker.Enabled());
  EXPECT_EQ(ticker.ProgressDepth(), 0);
  EXPECT_THAT(reports, IsEmpty());

  on_step = nullptr;
  ticker.Progress();
  EXPECT_EQ(steps.size(), 2u);
  clock.Advance(kPeriod);
  app.ProcessMessages();
  EXPECT_EQ(steps.size(), 3u) << "the schedule still runs";
}

TEST_F(TickerTest, NestedStepThatThrowsIsReportedByItsPumpAndTheOuterStepGoesOn) {
  on_step = [this] {
    if (ticker.ProgressDepth() == 2) throw std::runtime_error("nested frame failed");
  };
  app.Post([this] { ticker.Progress(); });

  ticker.Progress();

  EXPECT_THAT(reports, ElementsAre("nested frame failed"));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].depth, 1) << "the depth came back down past the exception";
  EXPECT_EQ(ticker.ProgressDepth(), 0);
}

// Progress waits until the next refresh period begins: a period after the
// last step began, or on the grid of periods when that step came a little
// late. The times count from the ticker's enabling.
TEST_F(TickerTest, ProgressPacesToThePeriodAndReportsTheTimes) {
  struct Row {
    const char* name;
    double advance;        // before the Progress call
    double step_duration;  // time the progress handler takes
    double expected_delta;
    double expected_new_time;
  };
  const Row rows[] = {
      {"first step: delta 0", 0.0, 0.0, 0.0, 0.0},
      {"too soon: waits for the period", 0.1, 0.2, kPeriod, kPeriod},
      {"after a long step: waits from its start", 0.0, 0.0, kPeriod, 2 * kPeriod},
      {"late: no wait", 1.0, 0.0, 1.0, 1.0 + 2 * kPeriod},
      {"a little late: no wait", 1.25 * kPeriod, 0.0, 1.25 * kPeriod, 1.0 + 3.25 * kPeriod},
      {"after a late step: back on the grid", 0.0, 0.0, 0.75 * kPeriod, 1.0 + 4 * kPeriod},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    clock.Advance(row.advance);
    on_step = [&] { clock.Advance(row.step_duration); };
    const size_t steps_before = steps.size();
    ticker.Progress();
    ASSERT_EQ(steps.size(), steps_before + 1);
    EXPECT_DOUBLE_EQ(steps.back().delta_time, row.expected_delta);
    EXPECT_DOUBLE_EQ(steps.back().new_time, row.expected_new_time);
  }
}

TEST_F(TickerTest, ProgressAfterAScheduledStepWaitsAPeriodFromIt) {
  ticker.Activate();
  app.ProcessMessages();
  clock.Advance(kPeriod / 5);
  ticker.Progress();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_DOUBLE_EQ(clock.Now(), kCreated + kPeriod);
}

TEST_F(TickerTest, ZeroDeltaStillCallsTheProgressHandler) {
  Ticker unpaced(app, clock, 0.0);
  std::vector<double> deltas;
  unpaced.SetOnProgress([&](Ticker&, double delta_time, double) { deltas.push_back(delta_time); });
  unpaced.Progress();
  unpaced.Progress();
  EXPECT_THAT(deltas, ElementsAre(0.0, 0.0));
}

TEST_F(TickerTest, QuitTakenBeforeTheRequestDisablesTheTickerInsteadOfStepping) {
  ticker.Activate();
  app.Terminate();
  app.ProcessMessages();
  EXPECT_TRUE(app.Terminated());
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_FALSE(ticker.Enabled());
}

TEST_F(TickerTest, QuitTakenInsideATickEndsTheSchedule) {
  // Escape in a tick: the close asks to quit and the tick's own pump takes it.
  on_step = [this] {
    app.Terminate();
    app.ProcessMessages();
  };
  ticker.Activate();
  app.ProcessMessages();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(app.Terminated());

  on_step = nullptr;
  clock.Advance(kPeriod);
  app.ProcessMessages();
  EXPECT_EQ(steps.size(), 1u);
  EXPECT_FALSE(ticker.Enabled());
}

TEST_F(TickerTest, DestroyedTickerLeavesNoRequestBehind) {
  int calls = 0;
  {
    Ticker gone(app, clock, kPeriod);
    gone.SetOnProgress([&](Ticker&, double, double) { ++calls; });
    gone.Activate();
  }
  app.ProcessMessages();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace velmoran
