// SPDX-License-Identifier: MIT
// The geometry of each text, laid out in the text's own frame and uploaded
// once per text and string: it is built again only when the text's string,
// font, extrusion or adjustment changed.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/gl_mesh.h"
#include "platform/scene/space_text.h"
#include "platform/text/glyph_cache.h"

namespace velmoran {

// A text laid out in its own frame, and what it was laid out from.
struct TextMesh {
  std::string family;
  float extrusion = 0.0f;
  std::string text;
  TextAdjust adjust = TextAdjust::kLeft;
  Vec3 lo, hi;  // its bounds
  GlMesh mesh;
};

class TextMeshes {
 public:
  // `binding` is told when an upload binds new buffers.
  explicit TextMeshes(MeshBinding& binding) : binding_(binding) {}

  // The laid-out geometry of `text`. Throws std::runtime_error when its font
  // cannot be loaded.
  TextMesh& Of(const SpaceText& text);
  // The glyph geometry of every text laid out so far.
  GlyphCache& Glyphs() { return glyphs_; }
  // How many times a text's geometry has been laid out and uploaded.
  int Built() const { return built_; }

 private:
  MeshBinding& binding_;
  GlyphCache glyphs_;
  std::map<const SpaceText*, std::unique_ptr<TextMesh>> meshes_;
  int built_ = 0;
};

}  // namespace velmoran
