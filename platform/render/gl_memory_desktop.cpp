// SPDX-License-Identifier: MIT
// The desktop asks the driver: glGetError costs no more than a call there.
#include <new>

#include "platform/render/gl_api.h"
#include "platform/render/gl_memory.h"

namespace velmoran {

namespace {
// A driver keeps one flag per kind of error at most; a lost context may
// report itself at every call, so the loop stops after these.
constexpr int kMostErrorFlags = 8;
}  // namespace

void ThrowIfGlRanOutOfMemory() {
  bool out_of_memory = false;
  for (int i = 0; i < kMostErrorFlags; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    out_of_memory = out_of_memory || error == GL_OUT_OF_MEMORY;
  }
  if (out_of_memory) throw std::bad_alloc();
}

}  // namespace velmoran
