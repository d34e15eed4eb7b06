// SPDX-License-Identifier: MIT
// The number of the program's icon among its Windows resources: the
// resource script builds the icon in under it, the window code loads it.
#pragma once

#define VELMORAN_ICON_RESOURCE 1
