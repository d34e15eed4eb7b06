// SPDX-License-Identifier: MIT
// The Windows lookup as Wine presents it: its font folder has none of the
// layout's fonts (Wine keeps its own symbol font elsewhere), so the fonts
// shipped beside the program draw every text. With a symbol-mapped
// "Wingdings" in that folder: tests/windows/fonts.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/text/char_codes.h"
#include "platform/text/font_lookup.h"
#include "tests/text/windows_path.h"

namespace velmoran {
namespace {

TEST(WindowsFontLookup, TheFontsBesideTheProgramDrawWhatTheWindowsFolderLacks) {
  for (const wchar_t* file : {L"arial.ttf", L"arialbd.ttf", L"ariblk.ttf", L"wingding.ttf"}) {
    ASSERT_EQ(GetFileAttributesW((std::wstring(L"C:\\windows\\Fonts\\") + file).c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "the Windows font folder has a font of the layout";
  }
  // The test programs lie in the build's tests folder, their fonts beside.
  const std::string beside = Normalised(VELMORAN_TEST_BINARY_DIR "/fonts/");
  struct Row {
    std::string family;
    bool bold;
    std::string file;
  };
  const Row rows[] = {
      {"Arial", false, "liberationsans-regular.ttf"},
      {"Arial", true, "liberationsans-bold.ttf"},
      {"Arial Black", false, "liberationsans-bold.ttf"},
      {"Wingdings", false, "dejavusans.ttf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.family + (row.bold ? " bold" : ""));
    const FontFile file = FindFontFile(row.family, row.bold, false, SymbolsOf(row.family));
    EXPECT_EQ(Normalised(file.path), beside + row.file);
    EXPECT_FALSE(file.symbol_map);
  }
}

}  // namespace
}  // namespace velmoran
