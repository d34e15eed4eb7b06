// SPDX-License-Identifier: MIT
// The one place the renderer takes its OpenGL declarations from: libepoxy
// loads the functions of desktop OpenGL.
#pragma once

#include <epoxy/gl.h>
