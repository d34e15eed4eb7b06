// SPDX-License-Identifier: MIT
#include "platform/render/layer_split.h"

#include <utility>

namespace velmoran {

namespace {

// Each Sort compares every entry with its track from the previous frame, carries over the frame of
// its last change, and collects entries unchanged for long enough into a list that is compared
// with the previous frame's.
bool SameEntry(const LayerEntry& a, const LayerEntry& b) {
  return a.object == b.object && a.stamp == b.stamp && a.world.m == b.world.m;
}

}  // namespace

bool SameEntries(const std::vector<LayerEntry>& a, const std::vector<LayerEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameEntry(a[i], b[i])) return false;
  }
  return true;
}

LayerSplit::LayerSplit(int dynamic_frames) : dynamic_frames_(dynamic_frames) {}

bool LayerSplit::Sort(const std::vector<LayerEntry>& entries, std::vector<bool>& dynamic) {
  ++frame_;
  dynamic.assign(entries.size(), false);
  next_layer_.clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    const LayerEntry& e = entries[i];
    // Counts as changed now unless the previous track matches exactly; a NaN in the matrix never
    // matches, so that object stays dynamic.
    Track track{e.stamp, e.world, frame_};
    const Track* before = tracks_.Previous(i, e.object);
    if (before != nullptr && before->stamp == e.stamp && before->world.m == e.world.m) {
      track.changed_frame = before->changed_frame;
    }
    // Objects gone from the frame are dropped with the old tracks.
    tracks_.Note(e.object, track);
    // With dynamic_frames_ 3 and a change in frame 5, frames 5 to 7 are dynamic (differences 0 to
    // 2) and frame 8 is static.
    dynamic[i] = frame_ - track.changed_frame < dynamic_frames_;
    if (!dynamic[i]) next_layer_.push_back(e);
  }
  tracks_.EndFrame();
  const bool changed = !SameEntries(layer_, next_layer_);
  // Only after the comparison: layer_ becomes this frame's list, and the old one is cleared by the
  // next Sort.
  std::swap(layer_, next_layer_);
  return changed;
}

}  // namespace velmoran
