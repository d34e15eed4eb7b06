// SPDX-License-Identifier: MIT
// Decoding a JPEG stream in memory with libjpeg, errors as exceptions.
#include <string>

#include "platform/image/jpeg_codec.h"
#include "platform/image/jpeg_error_trap.h"

namespace velmoran {
namespace {

// Everything libjpeg touches lives here, outside the function that calls
// setjmp, so that nothing the jump crosses is left indeterminate or skips a
// destructor.
struct Decoding {
  jpeg_decompress_struct cinfo;
  JpegErrorTrap trap;
  Image image;
};

void ReadAllRows(jpeg_decompress_struct& cinfo, Image& image) {
  image.width = static_cast<int>(cinfo.output_width);
  image.height = static_cast<int>(cinfo.output_height);
  image.channels = 3;
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  image.pixels.resize(stride * static_cast<std::size_t>(image.height));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
}

// Returns false, with the message in d.trap, when libjpeg gave up.
bool Decode(Decoding& d, const std::uint8_t* data, std::size_t size) {
  d.cinfo.err = InstallJpegErrorTrap(d.trap);
  if (setjmp(d.trap.jump) != 0) return false;
  jpeg_create_decompress(&d.cinfo);
  jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d.cinfo, TRUE);
  d.cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d.cinfo);
  ReadAllRows(d.cinfo, d.image);
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

}  // namespace

Image DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  Decoding d{};  // zeroed: destroying a never-created object is then safe
  const bool decoded = Decode(d, data, size);
  jpeg_destroy_decompress(&d.cinfo);
  if (!decoded) throw JpegError(d.trap.message);
  return std::move(d.image);
}

}  // namespace velmoran
