// SPDX-License-Identifier: MIT
// The web context: WebGL 2 (OpenGL ES 3.0) with a 24-bit depth buffer and an
// 8-bit stencil, so that the page's framebuffer holds depth as
// GL_DEPTH24_STENCIL8, a format an off-screen picture can match exactly (a
// depth copy needs the same format on both sides); its drawing buffer is
// preserved, so that a frame draws and shows only what changed. Measured in
// headless Chromium on 2 cores (`make bench-web`, Chromium's processes
// against a bare canvas cleared at every frame): 1.0-1.3 times the bare
// canvas so, against 1.4-1.8 times, and at times below 60 frames/s, with the
// frame kept in a framebuffer of our own and copied whole to the canvas.
// The browser may take the context away at any time (webglcontextlost) and
// give it back (webglcontextrestored) with nothing in it: the viewer makes
// its GL objects again then. The canvas's drawing buffer is sized by the
// page, to the canvas's size on the screen in physical pixels.
#include <SDL.h>
#include <emscripten.h>

#include "platform/render/gl_api.h"
#include "platform/render/gl_context.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(void, WatchCanvasContext, (), {
  if (Module.contextRestorations !== undefined) return;
  Module.contextRestorations = 0;
  // Without preventDefault the browser never gives the context back.
  Module.canvas.addEventListener('webglcontextlost', event => event.preventDefault());
  Module.canvas.addEventListener('webglcontextrestored', () => Module.contextRestorations++);
});

EM_JS(int, IsCanvasContextLost, (), {
  return GLctx.isContextLost() ? 1 : 0;
});

EM_JS(int, CanvasContextRestorations, (), {
  return Module.contextRestorations;
});

EM_JS(void, GetCanvasSize, (int* width, int* height), {
  HEAP32[width >> 2] = Module.canvas.width;
  HEAP32[height >> 2] = Module.canvas.height;
});
// clang-format on

}  // namespace

void SetContextKindAttributes() {
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // SDL has no attribute for it: the canvas is asked for its context with
  // preserveDrawingBuffer added to what SDL asks for.
  EM_ASM({
    const canvas = Module['canvas'];
    if (!canvas || canvas.velmoranPreserves) return;
    const getContext = canvas.getContext;
    canvas.getContext = function(type, attributes) {
      return getContext.call(this, type,
                             Object.assign({}, attributes, {preserveDrawingBuffer : true}));
    };
    canvas.velmoranPreserves = true;
  });
}

void RequireGlFeatures() {
  // Every WebGL 2 context has what the renderer uses.
}

bool HasFramebufferObjects() {
  return true;
}

void KeepContextThroughLoss() {
  WatchCanvasContext();
}

bool ContextLost() {
  return IsCanvasContextLost() != 0;
}

unsigned ContextRestorations() {
  return static_cast<unsigned>(CanvasContextRestorations());
}

void GetDrawableSize(SDL_Window* /*window*/, int* width, int* height) {
  GetCanvasSize(width, height);
}

void PrepareFrameForCopy() {
  // WebGL clears a shown frame lazily, at the first draw into the next one,
  // which would wipe a copy made before it: clearing first takes that place.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace velmoran
