// SPDX-License-Identifier: MIT
// Decoding the splash picture, failures reported and survived.
#include "app/splash_picture.h"

#include "platform/image/jpeg_codec.h"

namespace velmoran {

Image LoadSplashPicture(ByteSpan jpeg, std::ostream& errors) {
  try {
    return DecodeJpeg(jpeg.data, jpeg.size);
  } catch (const JpegError& e) {
    errors << "The splash picture cannot be shown: " << e.what() << std::endl;
    return Image{};
  }
}

}  // namespace velmoran
