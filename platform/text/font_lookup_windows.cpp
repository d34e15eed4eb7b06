// SPDX-License-Identifier: MIT
// Font lookup on Windows: the table of font files, searched first in the
// Windows font folder (the layout's own "Arial", "Arial Black" and
// "Wingdings") and then in the fonts folder beside the executable (the free
// stand-ins shipped with the game).
#include <shlobj.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/text/font_table.h"

namespace velmoran {
namespace {

// UTF-8, which the program's code page is (its manifest says so), and so
// what FreeType's file functions read.
std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

std::wstring WindowsFontFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &path) == S_OK) folder = path;
  CoTaskMemFree(path);
  return folder;
}

std::wstring ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/"));
}

std::vector<std::string> FontFolders() {
  std::vector<std::string> folders;
  if (const std::wstring fonts = WindowsFontFolder(); !fonts.empty())
    folders.push_back(Utf8(fonts));
  if (const std::wstring exe = ExecutableFolder(); !exe.empty()) {
    folders.push_back(Utf8(exe + L"\\fonts"));
  }
  return folders;
}

}  // namespace

FontFile FindFontFile(const std::string& family, bool bold, bool italic,
                      const std::u32string& needed) {
  return FindFontInFolders(FontFolders(), family, bold, italic, needed);
}

}  // namespace velmoran
