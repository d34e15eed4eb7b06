// SPDX-License-Identifier: MIT
// Splits the objects of each frame into those that changed within the last
// few frames ("dynamic", drawn every frame) and the rest ("static", drawn once
// into a cached picture), and tells when the static objects differ from the
// previous frame's. Knows nothing of GL.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frame_records.h"
#include "platform/render/matrix.h"

namespace velmoran {

// One object of a frame, in drawing order.
struct LayerEntry {
  const void* object;
  uint64_t stamp;  // when the object itself last changed
  Mat4 world;      // where its parents put it
};

// Whether both list the same objects in the same order with the same stamps
// and matrices.
bool SameEntries(const std::vector<LayerEntry>& a, const std::vector<LayerEntry>& b);

class LayerSplit {
 public:
  // An object counts as dynamic during the `dynamic_frames` frames that
  // start with the one where it changed. REQUIRES: dynamic_frames >= 1.
  explicit LayerSplit(int dynamic_frames);

  // Sorts the objects of the next frame. An object changed when it is new,
  // or its stamp or its world matrix differs from the previous frame's.
  // Fills `dynamic` with one flag per entry. Returns whether the static
  // objects (which, in what order, with which stamps and matrices) differ
  // from the previous frame's.
  bool Sort(const std::vector<LayerEntry>& entries, std::vector<bool>& dynamic);

 private:
  struct Track {
    uint64_t stamp;
    Mat4 world;
    int64_t changed_frame;
  };

  int dynamic_frames_;
  int64_t frame_ = 0;
  FrameRecords<Track> tracks_;
  std::vector<LayerEntry> layer_;  // the static objects of the previous frame
  std::vector<LayerEntry> next_layer_;
};

}  // namespace velmoran
