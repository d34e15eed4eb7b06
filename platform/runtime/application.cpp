// SPDX-License-Identifier: MIT
// The application object: the message queue, the pump with its schedule slot
// and paint handlers, the message loop, and the standard report of an
// exception that escapes a handler.
#include "platform/runtime/application.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

#include "platform/runtime/activity.h"
#include "platform/runtime/error_box.h"

namespace velmoran {

namespace {
constexpr double kWaitWithoutLimit = -1.0;
constexpr char kUnknownException[] = "Unknown exception";

std::string& TitleOfApplication() {
  static std::string title = "Error";
  return title;
}
}  // namespace

void SetApplicationTitle(const std::string& title) {
  TitleOfApplication() = title;
}

void WriteExceptionMessage(const std::string& message) {
  std::fprintf(stderr, "Exception: %s\n", message.c_str());
}

void ShowExceptionMessage(const std::string& message) {
  WriteExceptionMessage(message);
  ShowErrorBox(TitleOfApplication(), message);
}

Application::Application(EventSource& events, Clock& clock, ExceptionReporter report)
    : events_(events), clock_(clock), report_(std::move(report)) {}

void Application::Post(Message message) {
  queue_.push_back(std::move(message));
}

void Application::Terminate() {
  Post([this] { terminated_ = true; });
}

void Application::ProcessMessages() {
  while (TakeOne()) {
  }
  // The scheduled request may queue messages or see events arrive: those are
  // handled in this pump too, but the slot is not taken again.
  if (TakeScheduled()) {
    while (TakeOne()) {
    }
  }
  RunPaintHandlers();
}

void Application::Run(const std::function<void()>& first_act) {
  if (failure_ == nullptr) first_act();
  while (!terminated_ && failure_ == nullptr) {
    events_.Wait(WaitTimeout());
    ProcessMessages();
  }
  if (failure_ != nullptr) std::rethrow_exception(failure_);
}

void Application::Schedule(double due, Message request) {
  has_schedule_ = true;
  schedule_due_ = due;
  scheduled_ = std::move(request);
}

void Application::CancelSchedule() {
  has_schedule_ = false;
  scheduled_ = nullptr;
}

void Application::AddPaintHandler(std::function<void()> paint) {
  paint_handlers_.push_back(std::move(paint));
}

void Application::Report(const std::exception& e) {
  report_(e.what());
}

void Application::Dispatch(const Message& message) {
  try {
    message();
  } catch (const std::exception& e) {
    // Memory that ran out would strike again at the next handler, and a
    // report at every click says nothing new: the game cannot go on.
    if (RanOutOfMemory(e)) {
      failure_ = FailureToPassOn();
    } else {
      Report(e);
    }
  } catch (...) {
    report_(kUnknownException);
  }
}

void Application::PollEvents() {
  events_.Poll(polled_);
  for (Message& message : polled_) queue_.push_back(std::move(message));
  polled_.clear();
}

bool Application::TakeOne() {
  if (failure_ != nullptr) return false;
  PollEvents();
  if (queue_.empty()) return false;
  // Off the queue before it runs: a nested pump must not meet it again.
  const Message message = std::move(queue_.front());
  queue_.pop_front();
  Dispatch(message);
  return true;
}

bool Application::TakeScheduled() {
  if (failure_ != nullptr || !has_schedule_ || clock_.Now() < schedule_due_) return false;
  // The slot is free while the request runs, so the request may re-arm it.
  const Message request = std::move(scheduled_);
  CancelSchedule();
  Dispatch(request);
  return true;
}

void Application::RunPaintHandlers() {
  // By index: a handler may pump again and so add handlers, which leaves
  // the deque's elements where they are.
  for (size_t i = 0; i < paint_handlers_.size() && failure_ == nullptr; ++i) {
    try {
      paint_handlers_[i]();
    } catch (...) {
      failure_ = FailureToPassOn();
    }
  }
}

double Application::WaitTimeout() {
  if (!queue_.empty()) return 0.0;
  if (!has_schedule_) return kWaitWithoutLimit;
  return std::max(0.0, schedule_due_ - clock_.Now());
}

}  // namespace velmoran
