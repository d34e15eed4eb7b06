// SPDX-License-Identifier: MIT
#include "platform/runtime/activity.h"

#include <new>

#include "platform/runtime/memory_room.h"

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
  // Comparing with the count at construction, not with zero, lets an Activity made in a destructor
  // during unwinding still restore: 1 equals 1. An exception leaving the scope gives 1 against 0,
  // and the name stays.
  if (std::uncaught_exceptions() == exceptions_) under_way = previous_;
}

const char* ActivityUnderWay() {
  return under_way;
}

std::string OutOfMemoryMessage() {
  return std::string("Not enough memory to ") + under_way;
}

bool RanOutOfMemory(const std::exception& e) {
  return dynamic_cast<const std::bad_alloc*>(&e) != nullptr ||
         dynamic_cast<const MemoryRanOut*>(&e) != nullptr || MemoryRunsShort();
}

std::string FailureReport(const std::exception& e) {
  // Tested first because RanOutOfMemory is true for it too, and would swap its recorded words for
  // the activity under way now.
  if (dynamic_cast<const MemoryRanOut*>(&e) != nullptr) return e.what();
  return RanOutOfMemory(e) ? OutOfMemoryMessage() : e.what();
}

std::exception_ptr FailureToPassOn() {
  try {
    // Rethrows the handled exception to sort it by type; with none being handled, this terminates
    // the program.
    throw;
  } catch (const MemoryRanOut&) {
    // Already worded where memory ran out, so passing through further catch blocks keeps the first
    // message.
    return std::current_exception();
  } catch (const std::exception& e) {
    if (!RanOutOfMemory(e)) return std::current_exception();
    return std::make_exception_ptr(MemoryRanOut(OutOfMemoryMessage()));
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace velmoran
