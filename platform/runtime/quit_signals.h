// SPDX-License-Identifier: MIT
// How the program answers the signals that end it (SIGTERM, SIGINT) and a
// reader that has gone (SIGPIPE). One file per system: Linux
// (quit_signals_linux.cpp); elsewhere (quit_signals_default.cpp) SDL's own
// handlers serve and a closed pipe raises no signal.
#pragma once

namespace velmoran {

// From now on a write to a pipe whose reader has gone fails with an error
// instead of killing the program (a closed stderr must not cost the report
// of a failure its status). Children the program starts get the default
// back. Call it first thing in main.
void SurviveClosedPipes();

// Until QuitAtNextPollOnQuitSignals, SIGTERM and SIGINT end the program at
// once, by the signal: SDL's start-up may wait without end on a display that
// accepted the connection and never answers, and nothing reads a quit
// request there. SDL leaves a handler of the program's own in place. Call it
// right before SDL starts its events.
void EndAtOnceOnQuitSignals();

// From now on SIGTERM and SIGINT are only noted, which is all a handler may
// safely do, for TakeQuitSignal to tell at the next poll of events (where
// SDL's own handlers would make a quit event). Call it once SDL has started.
void QuitAtNextPollOnQuitSignals();

// Whether SIGTERM or SIGINT came since the last call.
bool TakeQuitSignal();

}  // namespace velmoran
