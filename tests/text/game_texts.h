// SPDX-License-Identifier: MIT
// The texts the game shows, with the font each is drawn in.
#pragma once

#include <string>
#include <vector>

#include "platform/text/glyph_cache.h"

namespace velmoran {

struct GameText {
  std::string object;
  std::string text;
  FontKey key;
  TextAdjust adjust;
};

inline std::vector<GameText> GameTexts() {
  const FontKey arial{"Arial", false, false, 0.2f};
  const FontKey wingdings{"Wingdings", false, false, 1.0f};
  const FontKey arial_black{"Arial Black", false, false, 1.0f};
  return {
      {"SpaceText3", "Velmoran", arial, TextAdjust::kCenter},
      {"SpaceText1", "x", wingdings, TextAdjust::kCenter},
      {"SpaceText2", "\xE2", wingdings, TextAdjust::kCenter},
      {"SpaceText4", "Points :", arial_black, TextAdjust::kRight},
      {"SpaceText5", "0", arial_black, TextAdjust::kLeft},
      {"SpaceText5", "12345", arial_black, TextAdjust::kLeft},
      {"SpaceText6", "S t a r t   n o w", arial_black, TextAdjust::kCenter},
  };
}

// The three glyph sets the game builds.
inline std::vector<FontKey> GameFontKeys() {
  return {{"Arial", false, false, 0.2f},
          {"Wingdings", false, false, 1.0f},
          {"Arial Black", false, false, 1.0f}};
}

}  // namespace velmoran
