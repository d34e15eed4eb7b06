// SPDX-License-Identifier: MIT
// Laying out a text from the glyphs of a built set: no geometry is made here.
#include <algorithm>

#include "platform/text/glyph_cache.h"

namespace velmoran {
namespace {

// The height the text is scaled against: the highest ascent among its glyphs
// that have geometry. A text that nothing of rises above the baseline
// (blanks only, or marks below it) is measured against the em square.
float ReferenceHeight(const GlyphSet& set, const std::string& text) {
  float highest = 0.0f;
  for (unsigned char code : text) {
    const GlyphMesh& glyph = set.Glyph(code);
    if (!glyph.positions.empty()) highest = std::max(highest, glyph.ascent);
  }
  return highest > 0.0f ? highest : 1.0f;
}

float Shift(TextAdjust adjust, float width) {
  switch (adjust) {
    case TextAdjust::kCenter:
      return -0.5f * width;
    case TextAdjust::kRight:
      return -width;
    case TextAdjust::kLeft:
      break;
  }
  return 0.0f;
}

}  // namespace

TextLayout LayOutText(const GlyphSet& set, const std::string& text, TextAdjust adjust,
                      float text_height) {
  TextLayout layout;
  layout.scale = text_height / ReferenceHeight(set, text);
  std::vector<double> pens;
  double pen = 0.0;
  for (unsigned char code : text) {
    pens.push_back(pen);
    pen += set.Glyph(code).advance;
  }
  layout.width = static_cast<float>(pen * layout.scale);
  const double shift = Shift(adjust, layout.width);
  for (size_t i = 0; i < text.size(); ++i) {
    layout.glyphs.push_back(
        {static_cast<uint8_t>(text[i]), static_cast<float>(shift + pens[i] * layout.scale)});
  }
  return layout;
}

}  // namespace velmoran
