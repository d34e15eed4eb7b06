// SPDX-License-Identifier: MIT
// The page's live region (the element with id "announcements", polite, read
// as additions): every announcement is a line of its own appended to it, so
// that several said at once are all heard; only the last twenty lines are
// kept (a move, the cursor's way to it and the wave it brings fit in them).
// A page without the region says nothing.
#include <emscripten.h>

#include "platform/runtime/announcement.h"

namespace velmoran {
namespace {

// clang-format off
EM_JS(void, AppendToLiveRegion, (const char* text), {
  const region = document.getElementById("announcements");
  if (!region) return;
  const line = document.createElement("p");
  line.textContent = UTF8ToString(text);
  region.appendChild(line);
  while (region.childElementCount > 20) region.removeChild(region.firstElementChild);
});
// clang-format on

}  // namespace

void Announce(const std::string& text) {
  AppendToLiveRegion(text.c_str());
}

}  // namespace velmoran
