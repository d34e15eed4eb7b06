// SPDX-License-Identifier: MIT
// The web context: WebGL 2 (OpenGL ES 3.0) with a 24-bit depth buffer and an
// 8-bit stencil, so that the page's framebuffer holds depth as
// GL_DEPTH24_STENCIL8, a format an off-screen picture can match exactly (a
// depth copy needs the same format on both sides).
#include <SDL.h>

#include "platform/render/gl_api.h"
#include "platform/render/gl_context.h"

namespace velmoran {

void SetContextKindAttributes() {
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

void RequireGlFeatures() {
  // Every WebGL 2 context has what the renderer uses.
}

bool HasFramebufferObjects() {
  return true;
}

void PrepareFrameForCopy() {
  // WebGL clears a shown frame lazily, at the first draw into the next one,
  // which would wipe a copy made before it: clearing first takes that place.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace velmoran
