// SPDX-License-Identifier: MIT
// Decoding the splash picture, failures reported and survived.
#include "app/splash_picture.h"

#include "platform/image/jpeg_codec.h"

namespace velmoran {

// Only a JpegError becomes an empty image; any other exception, such as memory running out, passes
// to the caller.
Image LoadSplashPicture(ByteSpan jpeg, std::ostream& errors) {
  try {
    return DecodeJpeg(jpeg.data, jpeg.size);
  } catch (const JpegError& e) {
    errors << "The splash picture cannot be shown: " << e.what() << std::endl;
    return Image{};
  }
}

std::vector<Rendition> LoadSplashRenditions(std::ostream& errors) {
  std::vector<Rendition> renditions;
  renditions.push_back({LoadSplashPicture(SplashPictureJpeg(), errors), 1});
  // A failed decode still adds its entry, so the list has two renditions in either case.
  renditions.push_back({LoadSplashPicture(SplashPicture2xJpeg(), errors), 2});
  return renditions;
}

}  // namespace velmoran
