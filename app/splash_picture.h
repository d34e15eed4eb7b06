// SPDX-License-Identifier: MIT
// The splash picture, decoded from the streams built into the program: one
// at the splash window's size, one at twice it. A bad stream costs its
// picture, never the start of the game.
#pragma once

#include <ostream>
#include <vector>

#include "assets/built_in_pictures.h"
#include "platform/image/image.h"
#include "platform/image/renditions.h"

namespace velmoran {

// Decodes `jpeg` to RGB at its natural size. When it cannot be decoded,
// writes libjpeg's reason to `errors` and returns an empty image.
Image LoadSplashPicture(ByteSpan jpeg, std::ostream& errors);

// The built-in splash picture at densities 1 and 2, each decoded by
// LoadSplashPicture (empty, and passed over when drawn, if it is bad).
std::vector<Rendition> LoadSplashRenditions(std::ostream& errors);

}  // namespace velmoran
