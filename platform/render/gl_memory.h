// SPDX-License-Identifier: MIT
// Memory the OpenGL driver could not find, told as memory. A driver that
// runs out records GL_OUT_OF_MEMORY and leaves the buffer, framebuffer or
// frame it was making without storage; every frame and pick after would
// fail the same way (an off-screen framebuffer left incomplete, say), so the
// game ends with the report of memory running out instead. Needs the GL
// context whose errors are asked for to be current. The desktop asks the
// driver (gl_memory_desktop.cpp); a browser (gl_memory_web.cpp) loses the
// context when the graphics run out of memory, which the page reports, and
// each question there waits for the GPU process.
#pragma once

namespace velmoran {

// Takes every error the current context has recorded; throws std::bad_alloc
// when one of them is GL_OUT_OF_MEMORY. The others are dropped: the callers
// that care for one ask for it right after the call that makes it.
void ThrowIfGlRanOutOfMemory();

}  // namespace velmoran
