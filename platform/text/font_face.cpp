// SPDX-License-Identifier: MIT
// FreeType face: loading unscaled, unhinted outlines and their advances.
#include "platform/text/font_face.h"

#include <new>
#include <stdexcept>

#include "platform/text/outline_flattener.h"

namespace velmoran {

// The destructor does not run when a constructor throws, so each failing path below releases by
// hand what it has opened.
FontFace::FontFace(const FontFile& file) {
  const FT_Error started = FT_Init_FreeType(&library_);
  if (started == FT_Err_Out_Of_Memory) throw std::bad_alloc();
  if (started != 0) throw std::runtime_error("FreeType could not be initialised");
  const char* problem = nullptr;
  const FT_Error opened = FT_New_Face(library_, file.path.c_str(), file.face_index, &face_);
  // Kept apart from the other errors: Draws in font_table.cpp catches std::runtime_error and moves
  // on to the next file, while std::bad_alloc passes through it.
  if (opened == FT_Err_Out_Of_Memory) {
    FT_Done_FreeType(library_);
    throw std::bad_alloc();
  }
  // The order matters: face_ may be read only once opening has succeeded.
  if (opened != 0) {
    problem = "cannot be read as a font";
  } else if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    problem = "has no glyph outlines";
  } else if (FT_Select_Charmap(
                 face_, file.symbol_map ? FT_ENCODING_MS_SYMBOL : FT_ENCODING_UNICODE) != 0) {
    problem = file.symbol_map ? "has no symbol character map" : "has no Unicode character map";
  }
  if (problem) {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
    throw std::runtime_error("The font file \"" + file.path + "\" " + problem);
  }
}

FontFace::~FontFace() {
  // The face goes first, because closing the library also destroys the faces still open in it.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

bool FontFace::HasCharacter(char32_t character) const {
  return FT_Get_Char_Index(face_, character) != 0;
}

GlyphOutline FontFace::Outline(char32_t character, double tolerance_em) {
  GlyphOutline glyph;
  // Index 0 is FreeType's answer for an unmapped character.
  const FT_UInt index = character == 0 ? 0 : FT_Get_Char_Index(face_, character);
  if (index == 0) return glyph;
  // Unscaled loading gives font units and needs no size set beforehand.
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return glyph;
  }
  const double units_per_em = face_->units_per_EM;
  const FT_GlyphSlot slot = face_->glyph;
  // With 2048 units per em, an advance of 1024 becomes 0.5.
  glyph.advance = static_cast<float>(static_cast<double>(slot->metrics.horiAdvance) / units_per_em);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    glyph.contours = FlattenOutline(slot->outline, units_per_em, tolerance_em);
  }
  return glyph;
}

}  // namespace velmoran
