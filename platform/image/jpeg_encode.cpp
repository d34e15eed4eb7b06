// SPDX-License-Identifier: MIT
// Encoding RGB as a baseline JFIF stream with libjpeg, errors as exceptions.
#include <cstdlib>
#include <memory>

#include "platform/image/jpeg_codec.h"
#include "platform/image/jpeg_error_trap.h"

namespace velmoran {
namespace {

// As in the decoder: all that the jump may cross lives outside the function
// that calls setjmp.
struct Encoding {
  jpeg_compress_struct cinfo;
  JpegErrorTrap trap;
  unsigned char* buffer;  // grown by libjpeg with malloc
  unsigned long size;
};

void SetParameters(jpeg_compress_struct& cinfo, const Image& image, int quality) {
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults are YCbCr, luminance 2 x 2 against chroma 1 x 1, Huffman
  // sequential (baseline) and a JFIF 1.01 header.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = 96;
  cinfo.Y_density = 96;
}

void WriteAllRows(jpeg_compress_struct& cinfo, const Image& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg only reads the rows; its row type is not const.
    auto row = const_cast<JSAMPROW>(image.pixels.data() + stride * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
}

// Returns false, with the message in e.trap, when libjpeg gave up.
bool Encode(Encoding& e, const Image& image, int quality) {
  e.cinfo.err = InstallJpegErrorTrap(e.trap);
  if (setjmp(e.trap.jump) != 0) return false;
  jpeg_create_compress(&e.cinfo);
  jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);
  SetParameters(e.cinfo, image, quality);
  jpeg_start_compress(&e.cinfo, TRUE);
  WriteAllRows(e.cinfo, image);
  jpeg_finish_compress(&e.cinfo);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
  Encoding e{};  // zeroed: destroying a never-created object is then safe
  const bool encoded = Encode(e, image, quality);
  jpeg_destroy_compress(&e.cinfo);
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(e.buffer, &std::free);
  if (!encoded) throw JpegError(e.trap.message);
  return std::vector<std::uint8_t>(e.buffer, e.buffer + e.size);
}

}  // namespace velmoran
