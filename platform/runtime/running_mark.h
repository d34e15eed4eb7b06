// SPDX-License-Identifier: MIT
// A mark that the program is running, held for the life of its process, by
// which an installer or uninstaller finds it and asks the player to close it
// before it replaces or removes the program's files. One file per system:
// Windows (running_mark_windows.cpp) holds a named mutex; Linux and the web,
// where package managers replace files in use without harm, hold nothing.
#pragma once

namespace velmoran {

// Marks the process as running under `name` until it ends. Never fails: a
// mark that cannot be made costs the installer's warning, not the game.
void HoldRunningMark(const char* name);

}  // namespace velmoran
