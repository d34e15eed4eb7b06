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

// splash.jpg: 391 x 138, baseline JFIF.
ByteSpan SplashPictureJpeg();

// icon16.xpm and icon32.xpm, for ParseXpm.
const char* const* IconXpm16();
const char* const* IconXpm32();

}  // namespace velmoran
