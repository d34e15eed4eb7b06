// SPDX-License-Identifier: MIT
// One opened font face: its glyph outlines, flattened, in em units. Owns the
// FreeType library instance and the face it reads.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/text/contours.h"
#include "platform/text/font_lookup.h"

namespace velmoran {

struct GlyphOutline {
  Contours contours;
  float advance = 0.0f;  // advance width
};

class FontFace {
 public:
  // Opens `file` with its Unicode character map, or its symbol map when
  // `file.symbol_map`. Throws std::runtime_error naming the file when
  // FreeType cannot read it, or it has no outlines or not that map.
  explicit FontFace(const FontFile& file);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The outline of `character`, unhinted, curves flattened to within
  // `tolerance_em`. Empty with advance 0 when the font has no glyph for it
  // or cannot load it (and for character 0); empty with the glyph's advance
  // for a blank glyph.
  GlyphOutline Outline(char32_t character, double tolerance_em);

  // Whether the font's character map has `character`.
  bool HasCharacter(char32_t character) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace velmoran
