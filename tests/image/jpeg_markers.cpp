// SPDX-License-Identifier: MIT
// Reading JPEG marker segments for the tests.
#include "jpeg_markers.h"

namespace velmoran {
namespace {

// High byte first: 0x01 0x87 gives 391. The caller makes sure that both bytes exist.
int Be16(const std::vector<std::uint8_t>& s, std::size_t at) {
  return s[at] << 8 | s[at + 1];
}

// Reads 12 bytes from the body on, which the caller's minimum length of 16 covers, as that
// includes the two length bytes.
void ReadJfif(const std::vector<std::uint8_t>& s, std::size_t body, JpegMarkers& out) {
  out.jfif = s[body] == 'J' && s[body + 1] == 'F' && s[body + 2] == 'I' && s[body + 3] == 'F' &&
             s[body + 4] == 0;
  out.jfif_major = s[body + 5];
  out.jfif_minor = s[body + 6];
  out.density_unit = s[body + 7];
  out.x_density = Be16(s, body + 8);
  out.y_density = Be16(s, body + 10);
}

void ReadFrame(const std::vector<std::uint8_t>& s, int marker, std::size_t body, JpegMarkers& out) {
  out.frame_marker = marker;
  out.precision = s[body];
  out.height = Be16(s, body + 1);
  out.width = Be16(s, body + 3);
  const int count = s[body + 5];
  for (int i = 0; i < count; ++i) {
    const std::size_t c = body + 6 + 3 * static_cast<std::size_t>(i);
    // One byte holds both factors, horizontal in the upper four bits: 0x22 gives 2 and 2.
    // Components are appended, so the caller passes a fresh JpegMarkers.
    out.components.push_back({s[c], s[c + 1] >> 4, s[c + 1] & 15});
  }
}

}  // namespace

// On an error, what was read before it stays in the result.
std::string ReadJpegMarkers(const std::vector<std::uint8_t>& s, JpegMarkers& out) {
  if (s.size() < 4 || s[0] != 0xFF || s[1] != 0xD8) return "no SOI";
  std::size_t at = 2;
  bool first = true;
  while (at + 4 <= s.size()) {
    if (s[at] != 0xFF) return "no marker at " + std::to_string(at);
    const int marker = s[at + 1];
    const std::size_t length = Be16(s, at + 2);
    const std::size_t body = at + 4;
    if (at + 2 + length > s.size()) return "segment beyond the end";
    if (marker == 0xE0 && first && length >= 16) ReadJfif(s, body, out);
    // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but do not start a frame.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      ReadFrame(s, marker, body, out);
    }
    at += 2 + length;
    if (marker == 0xDA) {
      out.scan_offset = at;
      return "";
    }
    first = false;
  }
  return "no SOS";
}

}  // namespace velmoran
