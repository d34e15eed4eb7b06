// SPDX-License-Identifier: MIT
// A reader of the marker segments of a JPEG stream, written apart from
// libjpeg so that the tests judge the codec's output with a second opinion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmoran {

struct JpegComponent {
  int id = 0;
  int h_sampling = 0;
  int v_sampling = 0;
};

struct JpegMarkers {
  bool jfif = false;  // an APP0 "JFIF" segment right after SOI
  int jfif_major = 0;
  int jfif_minor = 0;
  int density_unit = 0;
  int x_density = 0;
  int y_density = 0;
  int frame_marker = 0;  // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...
  int precision = 0;
  int width = 0;
  int height = 0;
  std::vector<JpegComponent> components;
  std::size_t scan_offset = 0;  // first byte after the SOS segment
};

// Reads the segments from SOI up to the first SOS. Returns an error text, or
// an empty string when the segments could be read.
std::string ReadJpegMarkers(const std::vector<std::uint8_t>& stream, JpegMarkers& out);

}  // namespace velmoran
