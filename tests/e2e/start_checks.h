// SPDX-License-Identifier: MIT
// Checks of the game's start and end that the end-to-end tests of every
// build share (the Linux program's, and the Windows program's under Wine):
// where the two windows stand, what the splash shows, that they are never
// on the screen together, and where the window-command symbols are drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/image/image.h"
#include "scene/main_form_layout.h"
// Last: Xlib's macros (None, Bool) clash with GoogleTest's names.
#include "x_watch.h"

namespace velmoran {

double Ms(SteadyTime from, SteadyTime to);

// Fails when TitleForm and Velmoran were ever mapped at the same time.
void ExpectNeverBothMapped(const std::vector<MapChange>& timeline);

// Fails unless `window` is `width` x `height` and centred on the screen.
void ExpectCentred(const XWatch& x, Window window, int width, int height);

// The built-in picture as the splash must show it whole at `density`
// pixels to each logical pixel: the rendition made for it (1 or 2).
Image ExpectedSplash(int density = 1);

// The mean difference of two pictures per channel, 255 when their sizes
// differ.
double MeanDifference(const Image& a, const Image& b);

// The mean difference of two pictures per channel within `radius` of
// (cx, cy); pixels beyond the edges count for nothing. REQUIRES: the two
// pictures have one size.
double PatchDifference(const Image& a, const Image& b, int cx, int cy, int radius);

// The timeline as text, for failure messages.
std::string Describe(const std::vector<MapChange>& timeline);

// Where a click hits one of the window-command symbols in `shot` now; fails
// the test when none is to be seen.
std::pair<int, int> SymbolPixel(const Image& shot, SpaceText* MainFormLayout::*symbol_field);

}  // namespace velmoran
