// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "hide_window.h"

extern char** environ;

namespace velmoran {

bool MoveToSwayScratchpad(SDL_Window* window) {
  if (std::getenv("SWAYSOCK") == nullptr) return false;
  std::string command =
      std::string("[title=\"^") + SDL_GetWindowTitle(window) + "$\"] move scratchpad";
  // The argument array takes pointers to writable characters, hence a local array instead of a
  // literal.
  char program[] = "swaymsg";
  char* argv[] = {program, command.data(), nullptr};
  // Its answer (JSON) would mix with the figure's row.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program, &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  // posix_spawnp returns an error number on failure; there is then no child to wait for.
  if (spawned != 0) return false;
  int status = 0;
  // Reaps the child and fetches its status; an end by a signal counts as failure, like a nonzero
  // exit code.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmoran
