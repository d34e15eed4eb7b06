// SPDX-License-Identifier: MIT
// The splash picture, decoded from the stream built into the program. A bad
// stream costs the picture, never the start of the game.
#pragma once

#include <ostream>

#include "assets/built_in_pictures.h"
#include "platform/image/image.h"

namespace velmoran {

// Decodes `jpeg` to RGB at its natural size. When it cannot be decoded,
// writes libjpeg's reason to `errors` and returns an empty image.
Image LoadSplashPicture(ByteSpan jpeg, std::ostream& errors);

}  // namespace velmoran
