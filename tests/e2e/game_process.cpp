// SPDX-License-Identifier: MIT
// Starting and ending the game's process.
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

// Runs a program as a child process through posix_spawnp, with a changed environment and its
// stderr sent to a temporary file. That file can be read while the child runs and after it has
// ended, and is removed with the object. pid_ is the state the methods share: positive from a
// successful start until the child is reaped, then -1, which turns signalling, waiting and the
// destructor's kill into no-ops.
extern char** environ;

namespace velmoran {
namespace {

// Drops the inherited entries that `changes` names, then appends the changes, so no changed name
// stands twice. For {"DISPLAY", ":31999"} an inherited "DISPLAY=:0" goes and "DISPLAY=:31999" is
// added; an empty value leaves the name set to nothing, not unset.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (changes.count(entry.substr(0, entry.find('='))) == 0) entries.push_back(entry);
  }
  for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& command,
                         const std::map<std::string, std::string>& environment,
                         const std::vector<int>& closed_pipes) {
  char path[] = "/tmp/velmoran-e2e-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("no temporary file");
  close(fd);
  errors_path_ = path;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, path, O_WRONLY | O_TRUNC, 0);
  // The reader goes before the program starts: its first write meets none.
  int pipe_ends[2] = {-1, -1};
  if (!closed_pipes.empty()) {
    if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    close(pipe_ends[0]);
    // File actions run in the order they were added, so a 2 among these replaces the stderr file
    // opened above, and Errors() then stays empty.
    for (const int fd : closed_pipes) posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], fd);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  }
  std::vector<std::string> env = EnvironmentWith(environment);
  std::vector<char*> envp;
  // The pointers lead into the strings of `env`, which must stay alive and unchanged until the
  // spawn below.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> arguments = command;
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Quit signals as a desktop leaves them, whatever the test run ignores (a
  // script's background job ignores SIGINT).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t quit_signals;
  sigemptyset(&quit_signals);
  sigaddset(&quit_signals, SIGINT);
  sigaddset(&quit_signals, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &quit_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  started_ = std::chrono::steady_clock::now();
  // Looked up on the PATH, as a shell would ("wine", say).
  const int error =
      posix_spawnp(&pid_, command.front().c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + command.front());
  }
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Reaps the killed child, so that no zombie is left.
    waitpid(pid_, nullptr, 0);
  }
  unlink(errors_path_.c_str());
}

void GameProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

// Polls every 5 ms, since WNOHANG makes waitpid return 0 while the child runs. The child is
// checked before the clock, so one that has already ended gives its status even with a limit of
// zero. A second call returns -1 at once.
int GameProcess::WaitForExit(Seconds limit) {
  const SteadyTime end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
  while (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // Once reaped, the number may go to another process, so it must not be signalled again.
      pid_ = -1;
      return status;
    }
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

std::string GameProcess::Errors() const {
  std::ifstream in(errors_path_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace velmoran
