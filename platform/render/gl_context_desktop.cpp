// SPDX-License-Identifier: MIT
// The desktop context: double-buffered RGB 8-8-8 with a 24-bit depth buffer,
// no stencil, OpenGL 2.1 or later with framebuffer objects.
#include <SDL.h>

#include <stdexcept>

#include "platform/render/gl_api.h"
#include "platform/render/gl_context.h"

namespace velmoran {

void SetContextKindAttributes() {
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
}

void RequireGlFeatures() {
  const int version = epoxy_gl_version();
  if (version < 21) {
    throw std::runtime_error("OpenGL 2.1 is required; the driver offers " +
                             std::to_string(version / 10) + "." + std::to_string(version % 10));
  }
  if (!HasFramebufferObjects()) {
    throw std::runtime_error("The OpenGL driver has no framebuffer objects");
  }
}

bool HasFramebufferObjects() {
  return epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_framebuffer_object");
}

void KeepContextThroughLoss() {
  // A desktop context is never lost.
}

bool ContextLost() {
  return false;
}

unsigned ContextRestorations() {
  return 0;
}

void GetDrawableSize(SDL_Window* window, int* width, int* height) {
  SDL_GL_GetDrawableSize(window, width, height);
}

void PrepareFrameForCopy() {
  // A copy into a frame replaces what it covers; nothing to do.
}

}  // namespace velmoran
