// SPDX-License-Identifier: MIT
// What the viewer's OpenGL context must be and offer, which differs between
// the desktop (OpenGL 2.1 with framebuffer objects, gl_context_desktop.cpp)
// and the web (WebGL 2, gl_context_web.cpp).
#pragma once

namespace velmoran {

// Sets the SDL attributes that differ by platform: the stencil, and the kind
// and version of the context. Part of SetGlViewerAttributes (gl_viewer.h).
void SetContextKindAttributes();

// Throws std::runtime_error, saying what is missing, when the current
// context lacks what the renderer needs.
void RequireGlFeatures();

// Whether the current context can make framebuffer objects.
bool HasFramebufferObjects();

// Readies the bound draw framebuffer, a frame nothing has been drawn into
// yet, for a copy of the renderer's cached picture into it.
void PrepareFrameForCopy();

}  // namespace velmoran
