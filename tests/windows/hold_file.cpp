// SPDX-License-Identifier: MIT
// A Windows program that uses a file as another program might: it holds
// the file open, sharing it for reading only, so that no one may delete it
// while it runs, and says "held" on its standard output once it does. For
// the uninstaller that meets a file it cannot remove
// (tests/windows/check_installer.sh), which ends it by a signal.
//   hold_file.exe PATH
#include <windows.h>

#include <cstdio>

// Wide arguments, so that a path with any user's name in it arrives whole.
int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: hold_file PATH\n", stderr);
    return 2;
  }
  const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold_file: cannot open %ls\n", argv[1]);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  for (;;) Sleep(INFINITE);
}
