// SPDX-License-Identifier: MIT
// Building glyph sets: every code of a font key, from outline to closed mesh,
// once per key.
#include "platform/text/glyph_cache.h"

#include "platform/text/char_codes.h"
#include "platform/text/font_face.h"
#include "platform/text/font_lookup.h"
#include "platform/text/glyph_extrusion.h"
#include "platform/text/outline_flattener.h"
#include "platform/text/tessellator.h"

namespace velmoran {
namespace {

GlyphMesh BuildGlyph(FontFace& face, char32_t character, float extrusion) {
  const GlyphOutline outline = face.Outline(character, kGlyphCurveToleranceEm);
  // Walls and faces both come from this merged boundary, whose loops keep the filled region on
  // their left, as ExtrudeGlyph requires.
  const Contours boundary = FilledBoundary(outline.contours);
  return ExtrudeGlyph(boundary, TriangulateFilled(boundary), extrusion, outline.advance);
}

}  // namespace

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

// The returned reference stays valid as long as the cache does, since entries are never removed.
const GlyphSet& GlyphCache::Get(const FontKey& key) {
  if (auto it = sets_.find(key); it != sets_.end()) return *it->second;
  const FontFile file = FindFontFile(key.family, key.bold, key.italic, SymbolsOf(key.family));
  FontFace face(file);
  auto set = std::make_unique<GlyphSet>();
  set->key_ = key;
  set->glyphs_.reserve(256);
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    const char32_t character =
        file.symbol_map ? SymbolMapCharacter(byte) : CharacterOf(key.family, byte);
    set->glyphs_.push_back(BuildGlyph(face, character, key.extrusion));
    ++glyphs_built_;
  }
  // Stored only when complete: if a glyph throws, the key has no entry and the next call rebuilds
  // from code 0.
  return *sets_.emplace(key, std::move(set)).first->second;
}

}  // namespace velmoran
