// SPDX-License-Identifier: MIT
// A failure is told as memory running out when it is std::bad_alloc, or
// when it comes while memory runs short, whatever its own words: a child
// process is given an address-space limit just above what it uses.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <new>
#include <stdexcept>

#include "platform/runtime/activity.h"
#include "platform/runtime/memory_room.h"

namespace velmoran {
namespace {

// Headroom for the child's own small allocations, below the probe's block.
constexpr rlim_t kHeadroom = rlim_t{4} << 20;

TEST(MemoryRoom, AFailureIsToldAsMemoryOnlyWhenMemoryRunsShort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any limit leaves";
#else
  const Activity making("make the context");
  const std::runtime_error driver("Could not create the OpenGL context: BadValue");
  EXPECT_FALSE(MemoryRunsShort());
  EXPECT_EQ(FailureReport(driver), driver.what());
  EXPECT_EQ(FailureReport(std::bad_alloc()), "Not enough memory to make the context");

  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  ASSERT_GT(pages, 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{used + kHeadroom, used + kHeadroom};
    const bool told = setrlimit(RLIMIT_AS, &limit) == 0 && MemoryRunsShort() &&
                      FailureReport(driver) == "Not enough memory to make the context";
    _exit(told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
#endif
}

}  // namespace
}  // namespace velmoran
