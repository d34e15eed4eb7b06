// SPDX-License-Identifier: MIT
// Extruded 3D text: the glyph outlines of a font, extruded towards local -Z,
// scaled so that the tallest glyph of the text reaches TextHeight above the
// baseline, which passes through the origin.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace velmoran {

enum class TextAdjust { kLeft, kCenter, kRight };

class SpaceText : public SceneObject {
 public:
  static constexpr float kTextHeight = 2.0f;

  SpaceText() : SceneObject(ObjectKind::kText) {}

  // Bytes, one glyph each (character codes 0..255 of the font).
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) {
    text_ = text;
    Touch();
  }
  const std::string& FontName() const { return font_name_; }
  void SetFontName(const std::string& family) {
    font_name_ = family;
    Touch();
  }
  float Extrusion() const { return extrusion_; }
  void SetExtrusion(float e) {
    extrusion_ = e;
    Touch();
  }
  TextAdjust Adjust() const { return adjust_; }
  void SetAdjust(TextAdjust a) {
    adjust_ = a;
    Touch();
  }

 private:
  std::string text_;
  std::string font_name_ = "Arial";
  float extrusion_ = 0.0f;
  TextAdjust adjust_ = TextAdjust::kLeft;
};

}  // namespace velmoran
