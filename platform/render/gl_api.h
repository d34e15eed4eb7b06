// SPDX-License-Identifier: MIT
// The one place the renderer takes its OpenGL declarations from: libepoxy
// loads the functions of desktop OpenGL; a web page links OpenGL ES 3.0,
// which is WebGL 2, directly.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
// OpenGL ES has no 32-bit integer depth format. WebGL's framebuffer has a
// 24-bit depth with a stencil (gl_context_web.cpp), so the name only keeps
// the desktop's choice of formats compiling.
#define GL_DEPTH_COMPONENT32 GL_DEPTH_COMPONENT32F
#else
#include <epoxy/gl.h>
#endif
