// SPDX-License-Identifier: MIT
// Measurements on glyph meshes shared by the text tests: closedness,
// orientation, areas and volumes, and which front triangles cover a point.
#pragma once

#include "platform/text/glyph_cache.h"

namespace velmoran {

// Edges (by position) that are not shared by exactly two triangles running
// along it in opposite directions; 0 for a watertight, consistently wound
// mesh.
int UnpairedEdges(const GlyphMesh& mesh);

// Triangles with a non-zero area whose winding (counter-clockwise seen from
// outside) disagrees with the normals at their corners.
int MisorientedTriangles(const GlyphMesh& mesh);

// Volume enclosed by the mesh, positive when its triangles face outwards.
double SignedVolume(const GlyphMesh& mesh);

// Area of the triangles that make the front face (normal +Z at every corner).
double FrontFaceArea(const GlyphMesh& mesh);

// How many front-face triangles contain the point (x, y) (0 outside).
int FrontTrianglesCovering(const GlyphMesh& mesh, double x, double y);

// Highest vertex Y; 0 for an empty mesh.
float TopOf(const GlyphMesh& mesh);

}  // namespace velmoran
