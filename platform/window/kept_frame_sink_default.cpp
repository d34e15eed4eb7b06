// SPDX-License-Identifier: MIT
// Elsewhere a kept frame goes to the window through the back buffer.
#include "platform/window/kept_frame_sink.h"

namespace velmoran {

std::unique_ptr<KeptFrameSink> MakeKeptFrameSink(SDL_Window* /*window*/) {
  return nullptr;
}

}  // namespace velmoran
