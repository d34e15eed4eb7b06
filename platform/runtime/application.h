// SPDX-License-Identifier: MIT
// The application object: one queue of window events and our own posted
// requests, the message pump, the message loop, the quit request and the
// report of exceptions that escape a handler.
//
// One thread. Handlers may pump again (ProcessMessages nests). The ticker's
// request is not an ordinary message: it sits in a slot of its own, is taken
// at most once per pump and only when due, so a pump always returns once the
// messages pending are handled.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/event_source.h"

namespace velmoran {

// Shows the message of an exception that escaped a handler; the loop goes on.
using ExceptionReporter = std::function<void(const std::string& message)>;

// The program's title, which the standard report puts on its message box.
void SetApplicationTitle(const std::string& title);

// The standard report: the message on stderr and in the system's report box
// (error_box.h) titled with the application's title; where no box can be
// shown, stderr alone.
void ShowExceptionMessage(const std::string& message);

// The report on stderr alone, for where there is plainly no display to show
// a box on: asking SDL for one there would only start helpers that fail
// noisily (zenity's GTK warnings).
void WriteExceptionMessage(const std::string& message);

class Application {
 public:
  Application(EventSource& events, Clock& clock, ExceptionReporter report = ShowExceptionMessage);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Queues one of our own requests behind everything pending.
  void Post(Message message);

  // Queues the quit request behind everything pending. When a pump takes it,
  // Terminated() becomes true and the message loop ends; the pump itself goes
  // on with the messages still queued.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Dispatches every pending message (window events, posted requests, also
  // those posted meanwhile), then takes the scheduled request when it is due,
  // then runs the paint handlers, and returns. May be called from a handler.
  // An exception escaping a handler is reported and the pump goes on, except
  // memory running out: from then on the pumps dispatch nothing and the loop
  // ends (see Run).
  void ProcessMessages();

  // The message loop: runs `first_act` (showing the main window), then waits
  // for events or the scheduled request's due time and pumps, until the quit
  // request has been taken. Returns at once after `first_act` when the quit
  // request was taken before. What escapes `first_act` or a paint handler is
  // no failure of a handler of the running game but of the start-up or of
  // the drawing, which would fail again at every frame: it ends the loop and
  // passes out of Run, unreported, for the caller to report once. So does
  // memory running out in a handler, passed on as a std::runtime_error that
  // says what was being done (see FailureToPassOn).
  void Run(const std::function<void()>& first_act);

  // Places the one scheduled request (the ticker's), replacing any earlier:
  // a pump takes it once Now() >= `due`, clearing the slot before calling it.
  void Schedule(double due, Message request);
  void CancelSchedule();

  // Runs at the end of every pump, after the queue is empty: the viewer
  // draws a frame there when its scene has changed. Once a paint handler has
  // thrown, no paint handler runs again and the loop ends (see Run).
  void AddPaintHandler(std::function<void()> paint);

  // Reports an exception the way the pump does (for handlers run elsewhere).
  void Report(const std::exception& e);

 private:
  // Runs one handler; whatever escapes it is reported, never rethrown;
  // memory running out (RanOutOfMemory, activity.h) is kept for Run to pass
  // on.
  void Dispatch(const Message& message);
  // Moves the window events pending at the source behind the queue.
  void PollEvents();
  // Dispatches the first queued message; false when the queue is empty.
  bool TakeOne();
  // Takes and runs the scheduled request when it is due; false otherwise.
  bool TakeScheduled();
  void RunPaintHandlers();
  // How long the loop may wait: 0 with messages queued, until the scheduled
  // request's due time, or without limit (negative) when nothing is scheduled.
  double WaitTimeout();

  EventSource& events_;
  Clock& clock_;
  ExceptionReporter report_;
  std::deque<Message> queue_;
  std::vector<Message> polled_;
  bool terminated_ = false;
  bool has_schedule_ = false;
  double schedule_due_ = 0.0;
  Message scheduled_;
  // A deque: a handler that pumps may add handlers, and the one running
  // stays where it is.
  std::deque<std::function<void()>> paint_handlers_;
  // What a paint handler threw, or a handler's memory running out; Run
  // passes it on.
  std::exception_ptr failure_;
};

}  // namespace velmoran
