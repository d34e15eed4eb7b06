// SPDX-License-Identifier: MIT
// Once SDL runs, SIGTERM and SIGINT are each one quit event at the next poll
// of the SDL event source, in place of SDL's own handlers (which SDL
// installs when its events start).
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "platform/runtime/quit_signals.h"
#include "platform/runtime/sdl_event_source.h"

namespace velmoran {
namespace {

TEST(QuitSignals, EachIsOneQuitEventAtTheNextPoll) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlEventSource source;
  int quits = 0;
  source.SetRouter([&quits](const SDL_Event& event) { quits += event.type == SDL_QUIT; });
  QuitAtNextPollOnQuitSignals();
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    quits = 0;
    std::raise(signal_number);
    std::vector<Message> messages;
    source.Poll(messages);
    source.Poll(messages);
    for (const Message& message : messages) message();
    EXPECT_EQ(quits, 1);
  }
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace velmoran
