// SPDX-License-Identifier: MIT
// The pictures built into the program, so that nothing is looked up on disk:
// the splash picture as its JPEG stream and the icon, drawn as XPM, in the
// two sizes the window carries. All are made by the tools in tools/assets/.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmoran {

struct ByteSpan {
  const std::uint8_t* data;
  std::size_t size;
};

// splash.jpg: 390 x 138, baseline JFIF, the splash window's size.
ByteSpan SplashPictureJpeg();
// splash_2x.jpg: 780 x 276, baseline JFIF, the same picture drawn for
// displays of twice the density.
ByteSpan SplashPicture2xJpeg();

// icon16.xpm and icon32.xpm, for ParseXpm.
const char* const* IconXpm16();
const char* const* IconXpm32();

}  // namespace velmoran
