// SPDX-License-Identifier: MIT
// JPEG pictures through libjpeg: decoding a stream in memory to RGB, and
// encoding RGB to the baseline JFIF stream the splash picture is made of.
// A bad stream is an error value for the caller, never the end of the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace velmoran {

// A stream libjpeg could not read or write; what() is libjpeg's message.
class JpegError : public std::runtime_error {
 public:
  explicit JpegError(const std::string& message) : std::runtime_error(message) {}
};

// Decodes the whole stream at full size into 3-channel RGB (grey pictures
// are expanded). Any warning libjpeg raises on the way (a truncated stream,
// corrupt entropy data, bytes out of place) counts as a failure too, so a
// picture is returned only when every byte of it was read as written.
// Throws JpegError on failure.
Image DecodeJpeg(const std::uint8_t* data, std::size_t size);

// Encodes `image` as a baseline JFIF 1.01 stream: YCbCr with the chroma
// sampled 2 x 2 against the luminance (4:2:0), 96 x 96 pixels per inch,
// standard tables scaled to `quality` (1..100).
// REQUIRES: image.channels == 3 and the image is not empty.
// Throws JpegError when libjpeg refuses the image.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality);

}  // namespace velmoran
