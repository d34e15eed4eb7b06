// SPDX-License-Identifier: MIT
#include "platform/runtime/activity.h"

#include <new>
#include <stdexcept>

namespace velmoran {

namespace {
// Before the program names anything it does, it is starting.
const char* under_way = "start the program";
}  // namespace

Activity::Activity(const char* what)
    : previous_(under_way), exceptions_(std::uncaught_exceptions()) {
  under_way = what;
}

Activity::~Activity() {
  // Compares with the count at entry rather than with zero, so an activity begun in a destructor
  // during unwinding still restores the previous name when it ends normally.
  if (std::uncaught_exceptions() == exceptions_) under_way = previous_;
}

const char* ActivityUnderWay() {
  return under_way;
}

std::string OutOfMemoryMessage() {
  return std::string("Not enough memory to ") + under_way;
}

std::exception_ptr FailureToPassOn() {
  try {
    // Rethrows the current exception only to sort it by type; outside a catch block this would
    // call std::terminate.
    throw;
  } catch (const std::bad_alloc&) {
    return std::make_exception_ptr(std::runtime_error(OutOfMemoryMessage()));
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace velmoran
