// SPDX-License-Identifier: MIT
// Faults a hostile desktop deals the game, end to end: a display that
// accepts the connection and never answers (SIGTERM and SIGINT still end
// the start-up), stderr and stdout pipes whose reader has gone (the report
// of a failure keeps its status), and no thread allowed (the game draws
// without the renderer's threads).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "game_process.h"
#include "game_screen.h"
#include "x_watch.h"

namespace velmoran {
namespace {

// An X display that accepts connections and never says a word: a listening
// socket in the abstract namespace, where Xlib looks first for display
// `number` (no file is made).
class SilentDisplay {
 public:
  SilentDisplay() {
    for (number_ = 7400; number_ < 7500; ++number_) {
      fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string name = "/tmp/.X11-unix/X" + std::to_string(number_);
      std::memcpy(address.sun_path + 1, name.data(), name.size());
      const socklen_t length = offsetof(sockaddr_un, sun_path) + 1 + name.size();
      if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0) {
        return;
      }
      close(fd_);
    }
    fd_ = -1;
  }
  ~SilentDisplay() {
    if (client_ >= 0) close(client_);
    if (fd_ >= 0) close(fd_);
  }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  bool Listening() const { return fd_ >= 0; }
  std::string Name() const { return ":" + std::to_string(number_); }
  // Waits for the game to connect; the connection stays open, unanswered.
  bool Accept() {
    client_ = accept(fd_, nullptr, nullptr);
    return client_ >= 0;
  }

 private:
  int number_ = 0;
  int fd_ = -1;
  int client_ = -1;
};

// The game, connected to a display that never answers, is sent
// `signal_number`: it ends, by the signal or with status 0.
void SignalWhileTheDisplayNeverAnswers(int signal_number) {
  SilentDisplay display;
  ASSERT_TRUE(display.Listening());
  GameProcess game(kBinary, {{"DISPLAY", display.Name()}});
  ASSERT_TRUE(display.Accept());
  game.Signal(signal_number);
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0) || (WIFSIGNALED(status) && WTERMSIG(status) == signal_number))
      << "wait status " << status;
}

TEST(Faults, EachEndsTheGameInTheRightWay) {
  // Where no display answers at all: the game fails to start.
  const std::map<std::string, std::string> no_display = {{"DISPLAY", ":31999"},
                                                         {"XDG_RUNTIME_DIR", ""}};
  const struct {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"SIGTERM while the display never answers",
       [] { SignalWhileTheDisplayNeverAnswers(SIGTERM); }},
      {"SIGINT while the display never answers", [] { SignalWhileTheDisplayNeverAnswers(SIGINT); }},
      {"stderr a pipe whose reader has gone",
       [&] {
         GameProcess game({kBinary}, no_display, {STDERR_FILENO});
         const int status = game.WaitForExit(kExitLimit);
         EXPECT_TRUE(ExitedWith(status, 1)) << "wait status " << status;
       }},
      {"stdout and stderr pipes whose reader has gone",
       [&] {
         GameProcess game({kBinary}, no_display, {STDOUT_FILENO, STDERR_FILENO});
         const int status = game.WaitForExit(kExitLimit);
         EXPECT_TRUE(ExitedWith(status, 1)) << "wait status " << status;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

// A limit on the user's processes binds every user but root: the game is
// asked for no thread it cannot start, and draws on its own.
TEST(Faults, WithoutThreadsTheGameDrawsAndEnds) {
  if (geteuid() == 0) GTEST_SKIP() << "root starts threads past any limit";
  XWatch x;
  GameProcess game({"prlimit", "--nproc=1", kBinary});
  Window main = 0;
  ASSERT_TRUE(x.WaitFor([&] { return (main = x.MappedNamed("Velmoran")) != 0; }, kStartLimit));
  EXPECT_TRUE(x.WaitFor([&] { return ShowsTheScene(x.Grab(main)); }, kStepLimit))
      << "the view never drew";
  game.Signal(SIGTERM);
  const int status = game.WaitForExit(kExitLimit);
  EXPECT_TRUE(ExitedWith(status, 0)) << "wait status " << status;
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace velmoran
