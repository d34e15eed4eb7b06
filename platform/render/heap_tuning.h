// SPDX-License-Identifier: MIT
// How the C library's heap treats the large blocks the OpenGL driver takes
// and gives back at every frame.
#pragma once

namespace velmoran {

// Keeps freed heap memory for reuse rather than handing it back to the
// system at once: Mesa's software rasterizer frees and takes again a few
// megabytes at every full frame, and a heap trimmed in between costs a page
// fault for every page it takes again. Does nothing where the C library has
// no such setting.
void KeepFreedMemoryForReuse();

}  // namespace velmoran
