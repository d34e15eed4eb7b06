#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Builds a stand-in for a symbol font such as "Wingdings" for tests: a
TrueType font whose only character map is a Windows symbol map (codes
0xF000 + byte), drawn with DejaVu Sans's glyphs. Microsoft's own fonts are
never needed: this has just the glyphs the game shows.

  make_symbol_font.py OUT.ttf [CODE=U+XXXX ...]

Each CODE=U+XXXX maps byte CODE (a character or 0xNN) to DejaVu's glyph for
that Unicode character; without any, the game's two symbols: "x" the ballot
box with X and 0xE2 the downward arrow."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
GAME_SYMBOLS = ["x=U+2612", "0xE2=U+2B07"]


def parse(mapping):
    code, character = mapping.split("=")
    byte = int(code, 16) if code.startswith("0x") else ord(code)
    return byte, int(character[2:], 16)


def main(out, mappings):
    pairs = [parse(m) for m in (mappings or GAME_SYMBOLS)]
    font = TTFont(SOURCE)
    options = subset.Options()
    options.name_IDs = []
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[character for _, character in pairs])
    subsetter.subset(font)

    glyph_of = font.getBestCmap()
    symbol_map = cmap_format_4(4)
    symbol_map.platformID, symbol_map.platEncID, symbol_map.language = 3, 0, 0
    symbol_map.cmap = {0xF000 + byte: glyph_of[character] for byte, character in pairs}
    font["cmap"].tables = [symbol_map]
    # A symbol font says so in its OS/2 code pages (bit 31: symbol set).
    font["OS/2"].ulCodePageRange1 = 1 << 31
    font["OS/2"].ulCodePageRange2 = 0
    font["OS/2"].usFirstCharIndex = 0xF000 + min(byte for byte, _ in pairs)
    font["OS/2"].usLastCharIndex = 0xF000 + max(byte for byte, _ in pairs)
    name = font["name"]
    name.names = []
    for name_id, text in [(1, "Wingdings"), (2, "Regular"), (4, "Wingdings"),
                          (6, "Wingdings"), (0, "Test glyphs from DejaVu Sans")]:
        name.setName(text, name_id, 3, 1, 0x409)
    font.save(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
