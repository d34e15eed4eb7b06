// SPDX-License-Identifier: MIT
// How many threads the process can start now: a limit on a user's processes
// (RLIMIT_NPROC) or on a service's tasks can leave room for none. One file
// per system: Linux (thread_room_linux.cpp) tries; elsewhere
// (thread_room_default.cpp) there is no such limit to meet.
#pragma once

namespace velmoran {

// The number of threads, at most `wanted`, that could be started at once
// just now: that many are started, wait until all are up, and end.
int ThreadsThatCanStart(int wanted);

}  // namespace velmoran
