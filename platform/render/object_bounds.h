// SPDX-License-Identifier: MIT
// The pixels each kind of object can cover on the screen: the box it fills
// in its own frame, projected through the view. What the damage of a frame
// is made of.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/text_meshes.h"
#include "platform/render/view_geometry.h"

namespace velmoran {

// The screen rectangle of `item` through `view`; empty for an object that
// draws nothing. `texts` lays out a text whose bounds are not known yet.
PixelRect ScreenBoundsOf(const DrawItem& item, const ViewGeometry& view, TextMeshes& texts);

}  // namespace velmoran
