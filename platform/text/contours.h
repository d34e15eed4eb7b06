// SPDX-License-Identifier: MIT
// Closed polygonal contours of a glyph in em units, the common currency of
// the flattener, the tessellator and the extruder. Coordinates are floats so
// that every stage sees exactly the positions the final mesh will carry.
#pragma once

#include <vector>

namespace velmoran {

struct ContourPoint {
  float x = 0.0f;
  float y = 0.0f;
  // The outline's tangent is continuous here (inside a curve, or where two
  // segments meet without a corner): side walls shade smoothly across it.
  bool smooth = false;
};

// A closed loop: the last point joins the first; no point repeats its
// predecessor.
using Contour = std::vector<ContourPoint>;
using Contours = std::vector<Contour>;

// Twice the signed area of `contour` (shoelace): positive when it runs
// counter-clockwise.
double TwiceSignedArea(const Contour& contour);

}  // namespace velmoran
