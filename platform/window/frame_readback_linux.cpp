// SPDX-License-Identifier: MIT
#include <epoxy/gl.h>

#include <cstring>

#include "platform/window/frame_readback.h"

namespace velmoran {

void FrameReadback::Read(const PixelRect& rect, int frame_height, uint8_t* image, int stride) {
  if (rect.Empty()) return;
  const size_t row_bytes = static_cast<size_t>(rect.Width()) * 4;
  rows_.resize(row_bytes * static_cast<size_t>(rect.Height()));
  // Pack state belongs to the context and may hold other values; these two make the rows land
  // exactly row_bytes apart, as four-byte pixels need no padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(rect.x0, rect.y0, rect.Width(), rect.Height(), GL_BGRA, GL_UNSIGNED_BYTE,
               rows_.data());
  for (int row = 0; row < rect.Height(); ++row) {
    // Flips bottom-first to top-first: in a frame 100 rows high with y0 at 10, row 0 goes to image
    // row 89, row 1 to 88.
    const int image_row = frame_height - 1 - (rect.y0 + row);
    std::memcpy(image + static_cast<size_t>(image_row) * stride + static_cast<size_t>(rect.x0) * 4,
                rows_.data() + row_bytes * row, row_bytes);
  }
}

}  // namespace velmoran
