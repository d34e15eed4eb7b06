// SPDX-License-Identifier: MIT
// Filling glyph contours with the GLU tessellator under the non-zero winding
// rule: the boundary of the filled region, and triangles that cover it.
// Needs no GL context.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/contours.h"

namespace velmoran {

// The boundary of the region that `contours` fill under the non-zero winding
// rule, as loops that neither cross nor overlap: outer loops run
// counter-clockwise, holes clockwise. Points keep their smooth marks; points
// made where contours crossed are corners. Throws std::runtime_error when the
// tessellator fails.
Contours FilledBoundary(const Contours& contours);

struct FaceTriangles {
  std::vector<ContourPoint> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from +Z
};

// Triangles that cover the region `contours` fill under the non-zero winding
// rule. Throws std::runtime_error when the tessellator fails.
FaceTriangles TriangulateFilled(const Contours& contours);

}  // namespace velmoran
