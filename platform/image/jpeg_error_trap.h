// SPDX-License-Identifier: MIT
// libjpeg reports errors by calling a handler that must not return. This trap
// replaces the default one (which ends the process) with a jump back to the
// caller, who then throws; warnings are treated as errors as well.
#pragma once

#include <csetjmp>

// jpeglib.h uses FILE and size_t without declaring them.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace velmoran {

struct JpegErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Fills `trap` and returns its manager for the `err` field of a libjpeg
// object. The caller must setjmp(trap.jump) before the first libjpeg call
// and, between that and the last libjpeg call, create no object with a
// destructor: the jump skips them. After the jump trap.message holds the text.
jpeg_error_mgr* InstallJpegErrorTrap(JpegErrorTrap& trap);

}  // namespace velmoran
