// SPDX-License-Identifier: MIT
// The program's start order: the splash on the screen, the main form built
// and its first balls grown while the main window stays hidden, the splash
// hidden and destroyed, then the message loop, whose first act shows the main
// window. Returns when the loop has ended.
#pragma once

#include <functional>

#include "app/sdl_form_host.h"
#include "form/main_form.h"

namespace velmoran {

// `before_loop`, when given, runs right before the message loop starts (the
// idle-load measurement hooks the ticker there). Throws what start-up throws.
// REQUIRES: SDL video has started.
void RunStartOrder(const std::function<void(TMainForm&, SdlFormHost&)>& before_loop = nullptr);

}  // namespace velmoran
