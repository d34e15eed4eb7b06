// SPDX-License-Identifier: MIT
// Desktop OpenGL 2.1 compiles the bodies as they are, under GLSL 1.20.
#include "platform/render/shader_header.h"

namespace velmoran {

std::string ShaderSource(GLenum /*stage*/, const char* body) {
  return std::string("#version 120\n") + body;
}

}  // namespace velmoran
