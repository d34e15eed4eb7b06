// SPDX-License-Identifier: MIT
// The game with one allocation made to fail while the activity named by
// VELMORAN_FAIL_ALLOCATION_IN is under way: the Nth allocation of the C++
// code there throws std::bad_alloc (N from VELMORAN_FAIL_ALLOCATION_NTH, 1
// when unset); with VELMORAN_FAIL_ALLOCATION_BY=driver it is the OpenGL
// driver that runs out instead: its Nth error report there says
// GL_OUT_OF_MEMORY, as Mesa's does when it cannot find storage for a buffer,
// a framebuffer or a frame. Everything else allocates as usual. Linked with
// the game's own main into a program of the tests alone.
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/runtime/activity.h"

namespace {

struct Failure {
  const char* activity = std::getenv("VELMORAN_FAIL_ALLOCATION_IN");
  const char* nth = std::getenv("VELMORAN_FAIL_ALLOCATION_NTH");
  const char* by = std::getenv("VELMORAN_FAIL_ALLOCATION_BY");
  long left = nth != nullptr ? std::atol(nth) : 1;
  bool by_driver = by != nullptr && std::strcmp(by, "driver") == 0;
};

// Read once, at the first allocation; getenv allocates nothing.
Failure& TheFailure() {
  static Failure failure;
  return failure;
}

// Whether this allocation (of the driver's, when `driver`) is the one to fail.
bool FailNow(bool driver) {
  Failure& f = TheFailure();
  if (f.activity == nullptr || f.left <= 0 || f.by_driver != driver) return false;
  if (std::strcmp(velmoran::ActivityUnderWay(), f.activity) != 0) return false;
  return --f.left == 0;
}

// libepoxy resolves the driver's glGetError at its first call, into the
// pointer the game calls through, and only while that pointer is its own:
// each call hands the pointer back to it, keeps what it holds after (the
// driver's function from then on), and puts this one in again.
PFNGLGETERRORPROC drivers_get_error = nullptr;

GLenum GLAPIENTRY GetErrorOrRunOut() {
  epoxy_glGetError = drivers_get_error;
  const GLenum error = drivers_get_error();
  drivers_get_error = epoxy_glGetError;
  epoxy_glGetError = GetErrorOrRunOut;
  return FailNow(true) ? GL_OUT_OF_MEMORY : error;
}

const bool driver_hooked = [] {
  if (!TheFailure().by_driver) return false;
  drivers_get_error = epoxy_glGetError;
  epoxy_glGetError = GetErrorOrRunOut;
  return true;
}();

}  // namespace

void* operator new(std::size_t size) {
  if (FailNow(false)) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}
