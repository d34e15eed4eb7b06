// SPDX-License-Identifier: MIT
// The game as a child process of a test: started with an environment of the
// test's choosing, its stderr kept, signalled, and waited for.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "x_watch.h"

namespace velmoran {

class GameProcess {
 public:
  // Starts `command` (a program and its arguments) with the test's
  // environment plus `environment`, whose entries replace those of the same
  // name; stderr goes to a file of its own. The descriptors of
  // `closed_pipes` (stdout, stderr) are a pipe whose reader has gone
  // instead. Throws std::runtime_error when it cannot be started.
  explicit GameProcess(const std::vector<std::string>& command,
                       const std::map<std::string, std::string>& environment = {},
                       const std::vector<int>& closed_pipes = {});
  // The same for `binary` without arguments.
  explicit GameProcess(const std::string& binary,
                       const std::map<std::string, std::string>& environment = {})
      : GameProcess(std::vector<std::string>{binary}, environment) {}
  // Kills the process if it still runs.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  SteadyTime Started() const { return started_; }
  void Signal(int signal) const;

  // Waits for the end; returns the wait status, or -1 when the process was
  // still running after `limit` (it is then killed).
  int WaitForExit(Seconds limit);
  bool Running() const { return pid_ > 0; }
  // Everything the process wrote to stderr.
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  std::string errors_path_;
  SteadyTime started_;
};

}  // namespace velmoran
