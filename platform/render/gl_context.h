// SPDX-License-Identifier: MIT
// What the viewer's OpenGL context must be and offer, which differs between
// the desktop (OpenGL 2.1 with framebuffer objects, gl_context_desktop.cpp)
// and the web (WebGL 2, gl_context_web.cpp).
#pragma once

#include <SDL.h>

namespace velmoran {

// Sets the SDL attributes that differ by platform: the stencil, and the kind
// and version of the context. Part of SetGlViewerAttributes (gl_viewer.h).
void SetContextKindAttributes();

// Throws std::runtime_error, saying what is missing, when the current
// context lacks what the renderer needs.
void RequireGlFeatures();

// Whether the current context can make framebuffer objects.
bool HasFramebufferObjects();

// Prepares the current context to be lost and given back, where a system may
// take it away (a browser does, at any time): afterwards ContextLost() and
// ContextRestorations() tell. Call it once the context is made.
void KeepContextThroughLoss();

// Whether the current context is lost: then it draws nothing and every GL
// object made in it is gone. Never on the desktop.
bool ContextLost();

// How many times the current context has come back after a loss: every GL
// object made before the last of them must be made again.
unsigned ContextRestorations();

// The size in pixels of the drawable of `window`: SDL's own on the desktop;
// the canvas's drawing buffer on the web, which the page sizes to the screen.
void GetDrawableSize(SDL_Window* window, int* width, int* height);

// Readies the bound draw framebuffer, a frame nothing has been drawn into
// yet, for a copy of the renderer's cached picture into it.
void PrepareFrameForCopy();

}  // namespace velmoran
