// SPDX-License-Identifier: MIT
// What changed on the screen from one frame to the next: every drawn object
// with the pixel rectangle it covers; the rectangles of the objects that
// appeared, moved, changed or went away are the frame's damage. A history of
// the last frames' damage tells what to draw again into a back buffer that
// holds an older frame. Knows nothing of GL.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/render/frame_records.h"
#include "platform/render/matrix.h"
#include "platform/window/pixel_rect.h"

namespace velmoran {

// The pixels that the box [lo, hi] of a local frame can cover through
// `clip_from_local` on a `width` x `height` drawable, with a margin for the
// rasterizer's rounding; the whole drawable when part of the box lies behind
// the eye.
PixelRect ProjectedBounds(const Mat4& clip_from_local, const Vec3& lo, const Vec3& hi, int width,
                          int height);

// Merges the rectangles that overlap, or nearly so, and then the cheapest
// pairs until at most `max_count` are left.
void MergeRects(std::vector<PixelRect>& rects, size_t max_count);

// One object of a frame as the damage sees it.
struct DamageEntry {
  const void* object;
  uint64_t stamp;  // when the object itself last changed
  Mat4 world;      // where its parents put it
  PixelRect bounds;
};

class DamageTracker {
 public:
  // Records the next frame drawn. With `everything` (the view, the light,
  // the background or the drawable changed) the whole frame is damaged.
  void Record(const std::vector<DamageEntry>& entries, bool everything);
  // The rectangles to draw again so that a back buffer holding a frame shown
  // before becomes the last recorded one; `age` counts the frames shown
  // since (1: the back buffer holds the last frame shown). Frames that
  // changed nothing are never shown and do not count. Returns false when only
  // the whole frame will do: an age of 0 (contents unknown), one older than
  // the history, or a whole frame among those to repair. Empty `rects` with
  // true: nothing changed, nothing needs to be drawn or shown.
  bool Repair(int age, std::vector<PixelRect>& rects) const;
  // Forgets every frame: the next one is whole (after a frame that failed).
  void Forget();

 private:
  struct Frame {
    bool whole = false;
    std::vector<PixelRect> rects;
  };
  struct Seen {
    uint64_t stamp;
    Mat4 world;
    PixelRect bounds;
  };

  FrameRecords<Seen> seen_;
  std::deque<Frame> history_;  // the newest first
  bool known_ = false;
  bool unchanged_ = false;  // the last frame recorded changed nothing
};

}  // namespace velmoran
