// SPDX-License-Identifier: MIT
// The closed, extruded mesh of one glyph, made from the boundary of its filled
// region and the triangles that cover it.
#pragma once

#include "platform/text/contours.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/tessellator.h"

namespace velmoran {

// Front face at z = 0 facing +Z, back face at z = -depth facing -Z, and side
// walls between them along every boundary loop, with outward normals that
// are shared across smooth boundary points and split at corners. Every
// triangle runs counter-clockwise seen from outside. `ascent` becomes the
// highest Y of the mesh (0 when it is empty).
// REQUIRES: `face` covers the region `boundary` encloses, and every boundary
// loop has that region on its left (as FilledBoundary and TriangulateFilled
// give). A depth of 0 or less puts both faces at z = 0, with no side walls.
GlyphMesh ExtrudeGlyph(const Contours& boundary, const FaceTriangles& face, float depth,
                       float advance);

}  // namespace velmoran
