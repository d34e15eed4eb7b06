// SPDX-License-Identifier: MIT
// The JPEG codec and the built-in splash picture: what the picture is, that a
// damaged stream is an error and not the end of the process, and that the
// encoder writes the stream the splash is made of.
#include "platform/image/jpeg_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/splash_picture.h"
#include "assets/built_in_pictures.h"
#include "jpeg_markers.h"

namespace velmoran {
namespace {

// A copy, so that the damage test can cut and patch the bytes while the built-in picture stays as
// it is.
std::vector<std::uint8_t> SplashBytes() {
  const ByteSpan span = SplashPictureJpeg();
  return std::vector<std::uint8_t>(span.data, span.data + span.size);
}

// The stream layout the splash picture must have.
void ExpectBaselineJfif420At96Dpi(const std::vector<std::uint8_t>& stream) {
  JpegMarkers m;
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_EQ(ReadJpegMarkers(stream, m), "");
  EXPECT_TRUE(m.jfif);
  EXPECT_EQ(m.jfif_major, 1);
  EXPECT_EQ(m.jfif_minor, 1);
  // Unit 1 means dots per inch, which makes the two densities below 96 dpi.
  EXPECT_EQ(m.density_unit, 1);
  EXPECT_EQ(m.x_density, 96);
  EXPECT_EQ(m.y_density, 96);
  EXPECT_EQ(m.frame_marker, 0xC0) << "not baseline";
  EXPECT_EQ(m.precision, 8);
  ASSERT_EQ(m.components.size(), 3u);
  // Luminance at 2 x 2 against 1 x 1 for both colour components means one colour sample for four
  // pixels, and coding units of 16 x 16 pixels.
  EXPECT_EQ(m.components[0].h_sampling, 2);
  EXPECT_EQ(m.components[0].v_sampling, 2);
  for (int c = 1; c < 3; ++c) {
    EXPECT_EQ(m.components[c].h_sampling, 1);
    EXPECT_EQ(m.components[c].v_sampling, 1);
  }
}

// The splash window's picture at its size, 390 x 138, and at twice it.
TEST(SplashPicture, IsABaselineJfifPictureOfTheWindowsSizeAndOfTwiceIt) {
  std::ostringstream errors;
  const std::vector<Rendition> renditions = LoadSplashRenditions(errors);
  EXPECT_EQ(errors.str(), "");
  ASSERT_EQ(renditions.size(), 2u);
  const ByteSpan streams[] = {SplashPictureJpeg(), SplashPicture2xJpeg()};
  for (int density = 1; density <= 2; ++density) {
    SCOPED_TRACE("density " + std::to_string(density));
    const ByteSpan span = streams[density - 1];
    const std::vector<std::uint8_t> stream(span.data, span.data + span.size);
    ExpectBaselineJfif420At96Dpi(stream);
    JpegMarkers m;
    ASSERT_EQ(ReadJpegMarkers(stream, m), "");
    EXPECT_EQ(m.width, 390 * density);
    EXPECT_EQ(m.height, 138 * density);

    const Rendition& rendition = renditions[density - 1];
    EXPECT_EQ(rendition.density, density);
    EXPECT_EQ(rendition.image.width, 390 * density);
    EXPECT_EQ(rendition.image.height, 138 * density);
    EXPECT_EQ(rendition.image.channels, 3);
    EXPECT_EQ(rendition.image.pixels.size(), 390u * 138u * 3u * density * density);
  }
}

// Both are one picture: the larger, each 2 x 2 block averaged, is the
// smaller but for the edges that each drew finer (a mean of 3.5 per channel
// today; drawn through the smaller one's lens, which frames the scene
// otherwise at twice the pixels, about 30).
TEST(SplashPicture, TheLargerIsTheSamePictureDrawnFiner) {
  std::ostringstream errors;
  const std::vector<Rendition> renditions = LoadSplashRenditions(errors);
  ASSERT_EQ(renditions.size(), 2u);
  const Image& small = renditions[0].image;
  const Image& large = renditions[1].image;
  ASSERT_EQ(large.width, 2 * small.width);
  ASSERT_EQ(large.height, 2 * small.height);
  double difference = 0.0;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            sum += large.pixels[((std::size_t(2 * y + dy) * large.width) + 2 * x + dx) * 3 + c];
          }
        }
        difference +=
            std::abs(sum / 4.0 - small.pixels[(std::size_t(y) * small.width + x) * 3 + c]);
      }
    }
  }
  difference /= static_cast<double>(small.pixels.size());
  EXPECT_LT(difference, 8.0);
}

// Offsets of the stream that the damage below refers to.
struct Landmarks {
  std::size_t frame;    // the SOF segment's marker
  std::size_t huffman;  // the first DHT segment's marker
  std::size_t scan;     // first byte of entropy-coded data
};

// Meant for an undamaged stream, since the 0xFF of a marker is not checked. An offset that is not
// found stays 0, which the test below rejects before using it.
Landmarks FindLandmarks(const std::vector<std::uint8_t>& s) {
  Landmarks l{0, 0, 0};
  for (std::size_t at = 2; at + 4 <= s.size();) {
    const int marker = s[at + 1];
    if (marker == 0xC0) l.frame = at;
    if (marker == 0xC4 && l.huffman == 0) l.huffman = at;
    // The length counts its own two bytes but not the two of the marker, so a length of 16 moves
    // on by 18.
    at += 2 + (s[at + 2] << 8 | s[at + 3]);
    if (marker == 0xDA) {
      // The step above has already passed the scan header. The walk must end here, because the
      // coded data that follows has no segment lengths.
      l.scan = at;
      break;
    }
  }
  return l;
}

struct Damage {
  const char* name;
  const char* message;  // part of libjpeg's reason
  // A plain function pointer is enough because the lambdas below capture nothing.
  void (*apply)(std::vector<std::uint8_t>& stream, const Landmarks& at);
};

// Offsets count from the 0xFF of a marker, with two marker and two length bytes first. In the
// frame segment, 4 is therefore the precision and 7 and 8 are the width. In the Huffman segment, 4
// is the table's class and number and 5 the count of one-bit codes, where 255 is impossible.
const Damage kDamages[] = {
    {"empty", "Empty input file", [](auto& s, const auto&) { s.clear(); }},
    {"start of image only", "Premature end", [](auto& s, const auto&) { s.resize(2); }},
    {"cut inside the headers", "Premature end",
     [](auto& s, const auto& at) { s.resize(at.huffman + 10); }},
    {"cut right after the headers", "Premature end",
     [](auto& s, const auto& at) { s.resize(at.scan); }},
    {"cut in the middle of the scan", "Premature end",
     [](auto& s, const auto& at) { s.resize(at.scan + (s.size() - at.scan) / 2); }},
    {"end of image marker missing", "Premature end",
     [](auto& s, const auto&) { s.resize(s.size() - 2); }},
    {"not a JPEG stream", "Not a JPEG file", [](auto& s, const auto&) { s[0] = 'G'; }},
    {"twelve-bit samples", "precision 12", [](auto& s, const auto& at) { s[at.frame + 4] = 12; }},
    {"no columns", "Empty JPEG image",
     [](auto& s, const auto& at) { s[at.frame + 7] = s[at.frame + 8] = 0; }},
    {"bogus Huffman table", "Bogus Huffman table",
     [](auto& s, const auto& at) { s[at.huffman + 5] = 0xFF; }},
    {"marker in the middle of the scan", "Corrupt JPEG data",
     [](auto& s, const auto& at) {
       const std::size_t middle = at.scan + (s.size() - at.scan) / 2;
       // 0xFF 0xD9 is the end of image marker, so the decoder meets the end with about half of the
       // data still to come.
       s[middle] = 0xFF;
       s[middle + 1] = 0xD9;
     }},
};

TEST(SplashPicture, DamagedStreamsAreErrorsThatTheGameSurvives) {
  const std::vector<std::uint8_t> good = SplashBytes();
  const Landmarks at = FindLandmarks(good);
  ASSERT_GT(at.frame, 0u);
  ASSERT_GT(at.huffman, 0u);
  ASSERT_GT(at.scan, at.huffman);
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    std::vector<std::uint8_t> bad = good;
    damage.apply(bad, at);
    // For cut or corrupt scan data libjpeg itself only warns and fills in the rest, so this also
    // checks that DecodeJpeg turns such warnings into a JpegError.
    try {
      DecodeJpeg(bad.data(), bad.size());
      ADD_FAILURE() << "decoded without an error";
    } catch (const JpegError& e) {
      EXPECT_NE(std::string(e.what()).find(damage.message), std::string::npos) << e.what();
    }
    // The same bytes through the game's own loader: it must not throw, but return an empty picture
    // and write the reason to the stream.
    std::ostringstream errors;
    const Image picture = LoadSplashPicture({bad.data(), bad.size()}, errors);
    EXPECT_TRUE(picture.Empty());
    EXPECT_NE(errors.str().find("The splash picture cannot be shown: "), std::string::npos)
        << errors.str();
  }
}

// A picture with smooth colour ramps and a hard edge, of a size that is not
// a whole number of 16 x 16 blocks.
Image TestCard(int width, int height) {
  Image card{width, height, 3, {}};
  // At least 1, so that a card one pixel wide does not divide by zero. At width 17 the span is 16,
  // and red runs from 0 through 127 in column 8 to 255 in column 16.
  const int x_span = std::max(1, width - 1);
  const int y_span = std::max(1, height - 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right_half = x >= width / 2;
      card.pixels.push_back(static_cast<std::uint8_t>(255 * x / x_span));
      card.pixels.push_back(static_cast<std::uint8_t>(255 * y / y_span));
      card.pixels.push_back(right_half ? 200 : 40);
    }
  }
  return card;
}

TEST(JpegEncoder, WritesBaselineJfifThatDecodesBackToThePicture) {
  const struct {
    int width, height, quality;
    // Mean difference per channel byte, not per pixel. The 17 x 9 card gets the widest limit
    // despite its high quality: its red climbs by about 16 a column, and colour is stored at half
    // the resolution.
    double max_mean_error;
  } cases[] = {{391, 138, 90, 1.5}, {17, 9, 95, 6.0}, {1, 1, 90, 2.0}, {64, 48, 50, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at quality " +
                 std::to_string(c.quality));
    const Image card = TestCard(c.width, c.height);
    const std::vector<std::uint8_t> stream = EncodeJpeg(card, c.quality);
    ExpectBaselineJfif420At96Dpi(stream);
    const Image back = DecodeJpeg(stream.data(), stream.size());
    ASSERT_EQ(back.width, c.width);
    ASSERT_EQ(back.height, c.height);
    ASSERT_EQ(back.channels, 3);
    // The loop below indexes both buffers with one counter, so their sizes must agree first.
    ASSERT_EQ(back.pixels.size(), card.pixels.size());
    double error = 0.0;
    for (std::size_t i = 0; i < card.pixels.size(); ++i) {
      error += std::abs(int{back.pixels[i]} - int{card.pixels[i]});
    }
    EXPECT_LT(error / card.pixels.size(), c.max_mean_error);
  }
}

TEST(JpegEncoder, QualityReachesTheEncoder) {
  const Image card = TestCard(160, 120);
  const std::vector<std::uint8_t> low = EncodeJpeg(card, 20);
  const std::vector<std::uint8_t> high = EncodeJpeg(card, 95);
  // With the same picture, a coarser quality must leave fewer bytes; equal sizes would mean that
  // the setting is ignored.
  EXPECT_LT(low.size(), high.size());
}

}  // namespace
}  // namespace velmoran
