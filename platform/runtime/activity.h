// SPDX-License-Identifier: MIT
// What the program is doing, named so that a report of memory running out
// can say it in words: "Not enough memory to " and the innermost activity
// under way when the allocation failed. One thread.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace velmoran {

class Activity {
 public:
  // From now until this object goes, the program is doing `what` (words
  // that finish "Not enough memory to ...", "draw the board" say), inside
  // whatever activity was under way. REQUIRES: `what` outlives this object
  // (a string literal).
  explicit Activity(const char* what);
  // The activity before is under way again; not while an exception unwinds
  // through, so that whoever catches it can still tell what failed.
  ~Activity();
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

 private:
  const char* previous_;
  int exceptions_;
};

// The innermost activity under way, or unwound by the exception being
// handled; "start the program" before any. Allocates nothing.
const char* ActivityUnderWay();

// "Not enough memory to " and ActivityUnderWay().
std::string OutOfMemoryMessage();

// Memory that ran out, said in words: what() is the OutOfMemoryMessage()
// of when it ran out.
class MemoryRanOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `e` stands for memory running out: std::bad_alloc, a
// MemoryRanOut, or any failure met while memory runs short
// (memory_room.h), whose own words would mislead then (a driver short of
// memory for its context says "BadValue").
bool RanOutOfMemory(const std::exception& e);

// The words to report `e` with: a MemoryRanOut's own, OutOfMemoryMessage()
// for other memory running out, e.what() for everything else.
std::string FailureReport(const std::exception& e);

// The exception being handled, for passing on: memory running out
// (RanOutOfMemory) is replaced by a MemoryRanOut whose message is
// OutOfMemoryMessage(), taken now, before later activities end.
// REQUIRES: called inside a catch block.
std::exception_ptr FailureToPassOn();

}  // namespace velmoran
