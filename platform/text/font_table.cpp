// SPDX-License-Identifier: MIT
// The table of font files and the search through the folders.
#include "platform/text/font_table.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/text/char_codes.h"
#include "platform/text/font_face.h"

namespace velmoran {
namespace {

// Which weights a file serves: "Arial Black" and "Wingdings" come in one.
enum class Weight { kAny, kRegular, kBold };

struct TableEntry {
  const char* family;
  Weight weight;
  const char* file;
  bool symbol_map;
};

// Best first for each family and weight.
constexpr TableEntry kFontTable[] = {
    {"Arial", Weight::kRegular, "arial.ttf", false},
    {"Arial", Weight::kRegular, "LiberationSans-Regular.ttf", false},
    {"Arial", Weight::kBold, "arialbd.ttf", false},
    {"Arial", Weight::kBold, "LiberationSans-Bold.ttf", false},
    {"Arial Black", Weight::kAny, "ariblk.ttf", false},
    {"Arial Black", Weight::kAny, "LiberationSans-Bold.ttf", false},
    {"Wingdings", Weight::kAny, "wingding.ttf", true},
    {"Wingdings", Weight::kAny, "DejaVuSans.ttf", false},
};

bool Serves(const TableEntry& entry, const std::string& family, bool bold) {
  return family == entry.family &&
         (entry.weight == Weight::kAny || (entry.weight == Weight::kBold) == bold);
}

// The characters a font must have to draw `needed`: the characters
// themselves, or in a symbol map the byte codes of `family` that stand for
// them; none when a needed character has no byte code.
std::optional<std::u32string> CharactersToFind(const std::string& family,
                                               const std::u32string& needed, bool symbol_map) {
  if (!symbol_map) return needed;
  std::u32string codes;
  for (char32_t c : needed) {
    int code = 0;
    while (code < 256 && CharacterOf(family, static_cast<uint8_t>(code)) != c) ++code;
    if (code == 256) return std::nullopt;
    codes.push_back(SymbolMapCharacter(static_cast<uint8_t>(code)));
  }
  return codes;
}

bool Draws(const FontFile& file, const std::u32string& characters) {
  try {
    FontFace face(file);
    for (char32_t c : characters) {
      if (!face.HasCharacter(c)) return false;
    }
    return true;
  } catch (const std::runtime_error&) {
    return false;  // missing, unreadable, or without the character map
  }
}

}  // namespace

FontFile FindFontInFolders(const std::vector<std::string>& folders, const std::string& family,
                           bool bold, bool /*italic*/, const std::u32string& needed) {
  for (const TableEntry& entry : kFontTable) {
    if (!Serves(entry, family, bold)) continue;
    const std::optional<std::u32string> characters =
        CharactersToFind(family, needed, entry.symbol_map);
    if (!characters) continue;
    for (const std::string& folder : folders) {
      FontFile file{folder + "/" + entry.file, 0, entry.symbol_map};
      if (Draws(file, *characters)) return file;
    }
  }
  throw NoFontFound(family, needed);
}

}  // namespace velmoran
