// SPDX-License-Identifier: MIT
// The application object without a window system: the pump, its nesting,
// the report of exceptions, the quit request, the message loop and the
// schedule slot.
#include "platform/runtime/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/activity.h"
#include "runtime/scripted_events.h"

namespace velmoran {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    app.AddPaintHandler([this] { log.push_back("paint"); });
  }

  // A message that only logs its name.
  Message Logs(const std::string& name) {
    return [this, name] { log.push_back(name); };
  }

  ManualClock clock;
  ScriptedEvents events{clock};
  std::vector<std::string> reports;
  Application app{events, clock, [this](const std::string& m) { reports.push_back(m); }};
  std::vector<std::string> log;
};

// A fresh application for each case of a table.
struct OwnApplication {
  ManualClock clock;
  ScriptedEvents events{clock};
  std::vector<std::string> reports;
  Application app{events, clock, [this](const std::string& m) { reports.push_back(m); }};
};

TEST_F(ApplicationTest, PumpDispatchesEverythingPendingThenPaintsAndReturns) {
  app.Post([this] {
    log.push_back("A");
    app.Post(Logs("C"));  // posted meanwhile: still this pump
  });
  app.Post(Logs("B"));
  events.Arrive(Logs("event"));

  app.ProcessMessages();
  EXPECT_THAT(log, ElementsAre("A", "B", "event", "C", "paint"));

  log.clear();
  app.ProcessMessages();  // nothing pending: only the paint
  EXPECT_THAT(log, ElementsAre("paint"));
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ApplicationTest, HandlerThatPumpsNestsAndTheOuterPumpGoesOn) {
  app.Post([this] {
    log.push_back("A begins");
    app.ProcessMessages();
    log.push_back("A ends");
  });
  app.Post(Logs("B"));
  app.Post(Logs("C"));

  app.ProcessMessages();
  // The nested pump handles B and C and paints; the outer one finds the
  // queue empty and paints again.
  EXPECT_THAT(log, ElementsAre("A begins", "B", "C", "paint", "A ends", "paint"));
}

// Wherever a handler throws, the exception is reported and the pump goes on
// with what comes next. (Paint handlers are not handlers of the game: see
// below.)
TEST_F(ApplicationTest, ExceptionEscapingAnyHandlerIsReportedAndThePumpGoesOn) {
  struct Row {
    const char* name;
    std::function<void(Application&, ScriptedEvents&, Message)> place;  // puts the thrower in
  };
  const std::vector<Row> rows = {
      {"posted message",
       [](Application& app, ScriptedEvents&, Message thrower) { app.Post(std::move(thrower)); }},
      {"window event", [](Application&, ScriptedEvents& events,
                          Message thrower) { events.Arrive(std::move(thrower)); }},
      {"scheduled request", [](Application& app, ScriptedEvents&,
                               Message thrower) { app.Schedule(0.0, std::move(thrower)); }},
  };
  const std::vector<std::pair<std::string, Message>> throwers = {
      {"boom", [] { throw std::runtime_error("boom"); }},
      {"Unknown exception", [] { throw 42; }},
  };
  for (const Row& row : rows) {
    for (const auto& [message, thrower] : throwers) {
      SCOPED_TRACE(std::string(row.name) + " throwing " + message);
      ManualClock clock;
      ScriptedEvents events{clock};
      std::vector<std::string> reports;
      std::vector<std::string> log;
      Application app{events, clock, [&](const std::string& m) { reports.push_back(m); }};
      row.place(app, events, thrower);
      app.Post([&] { log.push_back("next"); });
      app.AddPaintHandler([&] { log.push_back("paint"); });

      app.ProcessMessages();
      EXPECT_THAT(log, ElementsAre("next", "paint"));
      EXPECT_THAT(reports, ElementsAre(message));
    }
  }
}

TEST_F(ApplicationTest, ReportUsesTheReporter) {
  app.Report(std::logic_error("shown elsewhere"));
  EXPECT_THAT(reports, ElementsAre("shown elsewhere"));
}

TEST_F(ApplicationTest, QuitRequestIsTakenInTurnAndThePumpFinishesTheQueue) {
  app.Post(Logs("before"));
  app.Terminate();
  app.Post(Logs("after"));
  EXPECT_FALSE(app.Terminated()) << "only queued so far";

  app.Post([this] { log.push_back(app.Terminated() ? "sees quit" : "no quit yet"); });
  app.ProcessMessages();
  EXPECT_TRUE(app.Terminated());
  EXPECT_THAT(log, ElementsAre("before", "after", "sees quit", "paint"));
}

TEST_F(ApplicationTest, LoopRunsFirstActThenPumpsUntilTheQuitRequestIsTaken) {
  app.Post(Logs("queued before the loop"));
  events.ArriveDuringWait([this] {
    log.push_back("click");
    app.Terminate();
    app.Post(Logs("in hand at quit"));
  });

  app.Run([this] { log.push_back("show"); });

  EXPECT_THAT(log, ElementsAre("show", "queued before the loop", "paint", "click",
                               "in hand at quit", "paint"));
  // A queued message means no waiting; with nothing scheduled the loop waits
  // without limit for the click.
  ASSERT_EQ(events.waits.size(), 2u);
  EXPECT_EQ(events.waits[0], 0.0);
  EXPECT_LT(events.waits[1], 0.0);
}

TEST_F(ApplicationTest, LoopWaitsForTheScheduledRequestsDueTime) {
  clock.Advance(2.0);
  app.Schedule(2.5, [this] {
    log.push_back("tick");
    app.Terminate();
  });

  app.Run([this] { log.push_back("show"); });

  EXPECT_THAT(log, ElementsAre("show", "tick", "paint"));
  ASSERT_EQ(events.waits.size(), 1u);
  EXPECT_DOUBLE_EQ(events.waits[0], 0.5);
}

TEST_F(ApplicationTest, LoopEndsAfterFirstActWhenQuitWasTakenBefore) {
  app.Terminate();
  app.ProcessMessages();
  log.clear();
  app.Run([this] { log.push_back("show"); });
  EXPECT_THAT(log, ElementsAre("show"));
  EXPECT_THAT(events.waits, IsEmpty());
}

// The first act (showing the main window with its first frame) and the
// paints belong to the start-up and to the drawing: a failure there would
// come back at every frame, so it ends the loop and passes out of Run,
// unreported, for the program to report once and end.
TEST_F(ApplicationTest, AFailureOfTheFirstActOrOfAPaintEndsTheLoop) {
  const struct {
    const char* name;
    bool in_first_act;
  } cases[] = {{"first act", true}, {"paint handler", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnApplication own;
    Application& app = own.app;
    int paints = 0;
    app.AddPaintHandler([&] {
      ++paints;
      if (!c.in_first_act) throw std::runtime_error("no font");
    });
    // Would keep the loop going, were the failure not fatal.
    own.events.ArriveDuringWait([&] { app.Post([] {}); });

    EXPECT_THROW(
        {
          try {
            app.Run([&] {
              if (c.in_first_act) throw std::runtime_error("no font");
              app.ProcessMessages();
            });
          } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "no font");
            throw;
          }
        },
        std::runtime_error);
    EXPECT_THAT(own.reports, IsEmpty());
    // No pump after a failed first act; no paint after a failed one.
    EXPECT_EQ(paints, c.in_first_act ? 0 : 1);
    EXPECT_THAT(own.events.waits, IsEmpty());
    if (!c.in_first_act) {
      app.ProcessMessages();
      EXPECT_EQ(paints, 1);
    }
  }
}

// Memory running out in a handler, in the scheduled request or in a paint
// would strike again at the next: the loop ends, unreported, and what Run
// throws says in words what was being done; nothing is dispatched after.
TEST_F(ApplicationTest, MemoryRunningOutAnywhereEndsTheLoopSayingWhatWasBeingDone) {
  const struct {
    const char* name;
    std::function<void(Application&, std::function<void()> fail)> arrange;
  } cases[] = {
      {"handler", [](Application& app, auto fail) { app.Post(fail); }},
      {"scheduled request", [](Application& app, auto fail) { app.Schedule(0.0, fail); }},
      {"paint handler", [](Application& app, auto fail) { app.AddPaintHandler(fail); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnApplication own;
    Application& app = own.app;
    const Activity playing("play");
    c.arrange(app, [] {
      const Activity drawing("draw the cat");
      throw std::bad_alloc();
    });
    std::string message;
    try {
      app.Run([&] { app.ProcessMessages(); });
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    EXPECT_EQ(message, "Not enough memory to draw the cat");
    EXPECT_THAT(own.reports, IsEmpty());
    bool after = false;
    app.Post([&] { after = true; });
    app.ProcessMessages();
    EXPECT_FALSE(after);
  }
}

// The slot: taken only when due, at most once per pump (even when the request
// re-arms itself as due at once), after the queue, cleared before it runs.
TEST_F(ApplicationTest, ScheduledRequestIsTakenOncePerPumpOnlyWhenDue) {
  int taken = 0;
  std::function<void()> request = [&] {
    ++taken;
    log.push_back("scheduled");
    app.ProcessMessages();  // the slot is clear: this pump must not take it
    // Re-armed as due at once; a bound keeps a pump that took it again and
    // again from running for ever.
    if (taken < 100) app.Schedule(clock.Now(), request);
  };
  app.Schedule(1.0, request);

  struct Row {
    double advance;
    int expected_taken;
  };
  const Row rows[] = {{0.5, 0}, {0.4999, 0}, {0.0001, 1}, {0.0, 2}, {10.0, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE("at " + std::to_string(clock.Now() + row.advance));
    clock.Advance(row.advance);
    app.ProcessMessages();
    EXPECT_EQ(taken, row.expected_taken);
  }
}

TEST_F(ApplicationTest, ScheduledRequestRunsAfterTheQueueIsDrained) {
  app.Schedule(0.0, [this] {
    log.push_back("scheduled");
    app.Post(Logs("posted by it"));
  });
  app.Post(Logs("queued"));
  app.ProcessMessages();
  EXPECT_THAT(log, ElementsAre("queued", "scheduled", "posted by it", "paint"));
}

TEST_F(ApplicationTest, ScheduleReplacesTheEarlierRequestAndCancelEmptiesTheSlot) {
  app.Schedule(0.0, Logs("first"));
  app.Schedule(0.0, Logs("second"));
  app.ProcessMessages();
  EXPECT_THAT(log, ElementsAre("second", "paint"));

  log.clear();
  app.Schedule(0.0, Logs("cancelled"));
  app.CancelSchedule();
  app.ProcessMessages();
  EXPECT_THAT(log, ElementsAre("paint"));
}

}  // namespace
}  // namespace velmoran
