#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Cuts fonts down to the glyphs the game draws, for the page's data.

    subset_fonts.py OUTPUT_FOLDER FONT...

A text font keeps the characters of the 256 byte codes a text is built from
(Windows-1252, its five unassigned codes read as Latin-1); a font named in
SYMBOL_FONTS keeps the two symbols alone. Hinting goes too: the game reads
outlines unhinted.
"""
import os
import sys

from fontTools import subset

# The symbols of "Wingdings" that the game shows: a ballot box with X and a
# downwards arrow.
SYMBOL_FONTS = {"DejaVuSans.ttf": [0x2612, 0x2B07]}


def text_characters():
    characters = []
    for code in range(256):
        try:
            characters.append(ord(bytes([code]).decode("cp1252")))
        except UnicodeDecodeError:
            characters.append(code)
    return characters


def main():
    output, fonts = sys.argv[1], sys.argv[2:]
    os.makedirs(output, exist_ok=True)
    for font in fonts:
        name = os.path.basename(font)
        options = subset.Options()
        options.hinting = False
        options.layout_features = []
        options.name_IDs = ["*"]
        options.notdef_outline = True
        face = subset.load_font(font, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=SYMBOL_FONTS.get(name, text_characters()))
        subsetter.subset(face)
        subset.save_font(face, os.path.join(output, name), options)


if __name__ == "__main__":
    main()
