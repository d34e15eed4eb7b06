// SPDX-License-Identifier: MIT
// Extruded glyph geometry, built once per font, style and extrusion and
// shared by every text that uses it; laying out a text only places existing
// glyphs. Glyph outlines come from FreeType, faces are tessellated with the
// GLU tessellator (non-zero winding), curves are flattened finely. Nothing
// here needs a GL context: the renderer uploads the meshes itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/space_text.h"

namespace velmoran {

struct FontKey {
  std::string family;  // "Arial", "Arial Black", "Wingdings"
  bool bold = false;
  bool italic = false;
  float extrusion = 0.0f;
  bool operator<(const FontKey& o) const {
    return std::tie(family, bold, italic, extrusion) <
           std::tie(o.family, o.bold, o.italic, o.extrusion);
  }
};

// One glyph in em units (em square = 1): front face at z = 0 facing +Z,
// back face at z = -extrusion, sides between; baseline along X.
struct GlyphMesh {
  std::vector<float> positions;   // x, y, z per vertex
  std::vector<float> normals;     // x, y, z per vertex
  std::vector<uint32_t> indices;  // triangles, counter-clockwise from outside
  float advance = 0.0f;           // advance width
  float ascent = 0.0f;            // highest point of the outline above the baseline
};

// The 256 glyphs of one font key (character codes 0..255).
class GlyphSet {
 public:
  const GlyphMesh& Glyph(uint8_t code) const { return glyphs_[code]; }
  const FontKey& Key() const { return key_; }

 private:
  friend class GlyphCache;
  FontKey key_;
  std::vector<GlyphMesh> glyphs_;  // 256 entries
};

class GlyphCache {
 public:
  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The glyph set of `key`, built on first use. Throws std::runtime_error
  // when no font for the family can be found or loaded.
  const GlyphSet& Get(const FontKey& key);
  // How many glyph meshes have been built so far (for tests).
  int GlyphsBuilt() const { return glyphs_built_; }

 private:
  std::map<FontKey, std::unique_ptr<GlyphSet>> sets_;
  int glyphs_built_ = 0;
};

// Where each glyph of a text stands, in the text's local frame.
struct PlacedGlyph {
  uint8_t code;
  float x;  // left edge of the glyph's em box, after scale and adjustment
};
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float scale = 1.0f;  // applied to X and Y (not Z) of the glyph meshes
  float width = 0.0f;  // total advance after scaling
};

// Lays out `text` with the glyphs of `set`: X and Y scaled so that the
// tallest glyph reaches `text_height` above the baseline, shifted by the
// adjustment (left: starts at 0; centre: by half the width; right: ends at 0).
TextLayout LayOutText(const GlyphSet& set, const std::string& text, TextAdjust adjust,
                      float text_height);

}  // namespace velmoran
