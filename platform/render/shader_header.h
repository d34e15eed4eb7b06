// SPDX-License-Identifier: MIT
// The one place that says which GLSL dialect the shaders are compiled as: the
// renderer's shader bodies are written in GLSL 1.20 (attribute, varying,
// gl_FragColor) and get the header that dialect needs here.
#pragma once

#include <string>

#include "platform/render/gl_api.h"

namespace velmoran {

// The complete source of a shader of `stage` (GL_VERTEX_SHADER or
// GL_FRAGMENT_SHADER) from its body.
std::string ShaderSource(GLenum stage, const char* body);

}  // namespace velmoran
