// SPDX-License-Identifier: MIT
#include "start_checks.h"

#include <algorithm>
#include <cstdlib>

#include "assets/built_in_pictures.h"
#include "platform/image/jpeg_codec.h"
#include "platform/render/view_geometry.h"

namespace velmoran {

// Measures what a test saw of the game's windows: times, places, the order of mapping and the
// pixels drawn. The checks made here record a GoogleTest failure and let the test go on, so
// callers still get a value back. SymbolPixel joins two sources: it projects a symbol from the
// form's layout to know where to look, then searches the grabbed picture there.
double Ms(SteadyTime from, SteadyTime to) {
  return Seconds(to - from).count() * 1000.0;
}

// Replays the changes in order, adding 1 for a map and taking 1 away for an unmap. Splash up,
// splash down, main up counts 1, 0, 1 and passes; main up before splash down reaches 2 and fails.
// A message box titled Velmoran counts as well.
void ExpectNeverBothMapped(const std::vector<MapChange>& timeline) {
  int mapped = 0;
  for (const MapChange& change : timeline) {
    if (change.name != "TitleForm" && change.name != "Velmoran") continue;
    mapped += change.mapped ? 1 : -1;
    EXPECT_LE(mapped, 1) << change.name << " mapped while the other window was";
  }
}

void ExpectCentred(const XWatch& x, Window window, int width, int height) {
  const XWatch::Geometry g = x.GeometryOf(window);
  EXPECT_EQ(g.width, width);
  EXPECT_EQ(g.height, height);
  // SDL centres in whole pixels, rounding down.
  const int centre_x = (x.ScreenWidth() - width) / 2;
  // For a window 431 high on a screen of 768 this gives 168, and the check below accepts 167 to
  // 169.
  const int centre_y = (x.ScreenHeight() - height) / 2;
  EXPECT_LE(std::abs(g.x - centre_x), 1) << "left edge at " << g.x << ", centred at " << centre_x;
  EXPECT_LE(std::abs(g.y - centre_y), 1) << "top edge at " << g.y << ", centred at " << centre_y;
}

Image ExpectedSplash(int density) {
  const ByteSpan jpeg = density == 2 ? SplashPicture2xJpeg() : SplashPictureJpeg();
  const Image picture = DecodeJpeg(jpeg.data, jpeg.size);
  EXPECT_EQ(picture.width, kTitleFormWidth * density);
  EXPECT_EQ(picture.height, kTitleFormHeight * density);
  return picture;
}

double MeanDifference(const Image& a, const Image& b) {
  // Two empty pictures also count as wholly different, so a test polling for a small difference
  // keeps waiting.
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / static_cast<double>(a.pixels.size());
}

double PatchDifference(const Image& a, const Image& b, int cx, int cy, int radius) {
  double sum = 0.0;
  int count = 0;
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      // Rows follow each other with three bytes a pixel: at width 582, pixel (2, 1) starts at (582
      // + 2) * 3 = 1752.
      const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 3;
      for (int c = 0; c < 3; ++c) sum += std::abs(a.pixels[at + c] - b.pixels[at + c]);
      count += 3;
    }
  }
  // Divides by the channels really compared: radius 1 around (0, 0) leaves 4 pixels, so 12. A
  // patch wholly outside gives 0.
  return count == 0 ? 0.0 : sum / count;
}

std::string Describe(const std::vector<MapChange>& timeline) {
  std::string text;
  for (const MapChange& change : timeline) {
    text += (change.mapped ? "\n  mapped " : "\n  unmapped ") + std::to_string(change.window) +
            " \"" + change.name + "\"";
  }
  return text;
}

// Both symbols are light
// (white, grey) on the blue background and turn about their Up axes, so the
// pixel taken is one whose 3 x 3 neighbourhood is lit, nearest that axis,
// between the glyph's origin and two units up its Up vector (it is 2 high).
std::pair<int, int> SymbolPixel(const Image& shot, SpaceText* MainFormLayout::*symbol_field) {
  const MainFormLayout layout = LoadMainFormLayout();
  const ViewGeometry view = MakeViewGeometry(*layout.GLCamera1, kMainFormWidth, kMainFormHeight,
                                             kMainFormWidth, kMainFormHeight);
  const SpaceText& symbol = *(layout.*symbol_field);
  const PixelPoint bottom = WorldToPixel(view, symbol.Position());
  const PixelPoint top = WorldToPixel(view, symbol.Position() + symbol.Up() * 2.0f);
  const auto lit = [&shot](int x, int y) {
    for (int j = y - 1; j <= y + 1; ++j) {
      for (int i = x - 1; i <= x + 1; ++i) {
        const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(j) * shot.width + i) * 3];
        // The weakest channel decides: grey (128, 128, 128) passes, while a pure blue (0, 0, 255)
        // fails on its red.
        if (std::min({p[0], p[1], p[2]}) < 110) return false;
      }
    }
    return true;
  };
  // Tries the whole axis column from top to bottom before stepping outwards, so the first hit is
  // the nearest sideways. With the axis at x = 500 it goes on to 499 and 501, and ends with 492
  // and 508.
  for (int dx = 0; dx <= 8; ++dx) {
    for (int y = static_cast<int>(top.y); y <= static_cast<int>(bottom.y); ++y) {
      for (const int x : {static_cast<int>(top.x) - dx, static_cast<int>(top.x) + dx}) {
        if (lit(x, y)) return {x, y};
      }
    }
  }
  ADD_FAILURE() << "no " << symbol.Name() << " to be seen";
  return {0, 0};
}

}  // namespace velmoran
