// SPDX-License-Identifier: MIT
// The report box on a web page: the page's Module.onReport(title, message)
// says it in the page's own words; a page without one shows nothing (the
// report is on the console as well).
#include <emscripten.h>

#include "platform/runtime/error_box.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(void, ReportToPage, (const char* title, const char* message), {
  if (Module.onReport) Module.onReport(UTF8ToString(title), UTF8ToString(message));
});
// clang-format on

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  ReportToPage(title.c_str(), message.c_str());
}

}  // namespace velmoran
