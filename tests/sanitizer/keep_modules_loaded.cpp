// SPDX-License-Identifier: MIT
// Linked into the game in the build with the sanitizers alone: dlclose
// leaves every module loaded. LeakSanitizer looks for leaks at the exit, and
// a leak is told apart as a system library's by the name of the module on
// its stack (tests/sanitizer/leaks.supp), which only a module still mapped
// has. Mesa's driver is unloaded with the OpenGL library when SDL shuts
// down, and its leaks would come without a name.
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}
