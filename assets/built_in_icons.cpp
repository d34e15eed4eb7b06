// SPDX-License-Identifier: MIT
// The icon's two sizes, compiled in from their XPM source.
#include "assets/built_in_pictures.h"

namespace velmoran {
namespace {
#include "assets/icon16.xpm"
#include "assets/icon32.xpm"
}  // namespace

const char* const* IconXpm16() {
  return velmoran_icon16;
}
const char* const* IconXpm32() {
  return velmoran_icon32;
}

}  // namespace velmoran
