// SPDX-License-Identifier: MIT
// What the 256 byte codes of a text stand for in a font family: text fonts
// read them as Windows-1252, the symbol font "Wingdings" has its own table,
// of which only the symbols the game shows are mapped.
#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

// True for the symbol family "Wingdings", whose codes are not letters.
bool IsSymbolFamily(const std::string& family);

// The Unicode character that `code` draws in `family`, or 0 for none. Text
// fonts: Windows-1252, with its five unassigned codes read as Latin-1.
// "Wingdings": "x" is U+2612 (ballot box with X) and 0xE2 is U+2B07
// (downwards arrow); every other code draws nothing.
char32_t CharacterOf(const std::string& family, uint8_t code);

// The character that byte `code` is in a font with a Windows symbol map (the
// real "Wingdings"): 0xF000 + code, for every code.
char32_t SymbolMapCharacter(uint8_t code);

// Every character that the codes of a symbol family stand for, for finding a
// font that has them; empty for text families.
std::u32string SymbolsOf(const std::string& family);

}  // namespace velmoran
