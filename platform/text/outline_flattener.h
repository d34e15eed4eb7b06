// SPDX-License-Identifier: MIT
// Turns a FreeType glyph outline (straight lines, TrueType quadratic and CFF
// cubic Bezier segments) into closed polygonal contours in em units, with
// every point marked smooth or corner for the shading of the side walls.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/text/contours.h"

namespace velmoran {

// How far the flattened glyph outlines may stray from the font's curves:
// about one font unit of a TrueType font, far below a pixel at any size the
// game shows.
constexpr double kGlyphCurveToleranceEm = 1.0 / 2000.0;

// Curves are cut into as few straight pieces as keep each piece within
// `tolerance_em` of the curve. Points where two segments meet count as smooth
// when their tangents differ by less than a few degrees; points inside a curve
// are always smooth. Repeated points and contours with fewer than three
// distinct points are dropped. A malformed outline gives no contours: the
// glyph then draws nothing.
// REQUIRES: units_per_em > 0, tolerance_em > 0; the outline is in font units.
Contours FlattenOutline(const FT_Outline& outline, double units_per_em, double tolerance_em);

}  // namespace velmoran
