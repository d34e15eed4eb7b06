// SPDX-License-Identifier: MIT
// The GLU header and the two names a tessellator callback is declared with,
// which differ between systems: Windows' GLU needs <windows.h> first,
// declares its callbacks CALLBACK and has no _GLUfuncptr type.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#endif
#include <GL/glu.h>

#if defined(_WIN32)
#define VELMORAN_GLU_CALLBACK CALLBACK
namespace velmoran {
using GluCallback = void(CALLBACK*)();
}
#else
#define VELMORAN_GLU_CALLBACK GLAPIENTRY
namespace velmoran {
using GluCallback = _GLUfuncptr;
}
#endif
