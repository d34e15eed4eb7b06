// SPDX-License-Identifier: MIT
// Whether memory has run short, asked after a failure whose own report does
// not say: a driver that could not make its context, a font file that could
// not be mapped, report a cause of their own or none at all when what they
// lacked was memory. One file per system: Linux (memory_room_linux.cpp)
// asks for a block of address space; elsewhere (memory_room_default.cpp)
// nothing can be told and the failure's own words stand.
#pragma once

namespace velmoran {

// True when the process cannot get a modest block of memory now (it is not
// touched, and given back at once).
bool MemoryRunsShort();

}  // namespace velmoran
