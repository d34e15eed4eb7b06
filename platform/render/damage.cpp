// SPDX-License-Identifier: MIT
#include "platform/render/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmoran {

namespace {

// Pixels added round an object's projected box: a pixel counts as covered
// when its centre is, and lines may reach one pixel further.
constexpr int kMargin = 2;
// Frames of damage kept, enough for a swap chain of three buffers.
constexpr size_t kHistory = 4;
// Two rectangles are drawn as one when that costs no more than this many
// extra pixels: each rectangle has a cost of its own.
constexpr long kMergeSlack = 48L * 48L;
constexpr size_t kMaxRects = 4;

bool NearlyOverlap(const PixelRect& a, const PixelRect& b) {
  return Union(a, b).Area() <= a.Area() + b.Area() + kMergeSlack;
}

}  // namespace

PixelRect ProjectedBounds(const Mat4& clip_from_local, const Vec3& lo, const Vec3& hi, int width,
                          int height) {
  const PixelRect whole{0, 0, width, height};
  float min_x = std::numeric_limits<float>::max(), min_y = min_x;
  float max_x = -min_x, max_y = -min_x;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z,
                 1.0f};
    const Vec4 clip = clip_from_local * p;
    if (clip.w <= 1e-6f) return whole;
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
  // Far outside the drawable the float to int conversion must not overflow.
  const auto clamp = [](float v, int limit) {
    return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(limit) + 1.0f));
  };
  const PixelRect r{
      clamp(std::floor(min_x), width) - kMargin, clamp(std::floor(min_y), height) - kMargin,
      clamp(std::ceil(max_x), width) + kMargin, clamp(std::ceil(max_y), height) + kMargin};
  return Intersection(r, whole);
}

void MergeRects(std::vector<PixelRect>& rects, size_t max_count) {
  rects.erase(
      std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.Empty(); }),
      rects.end());
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
        if (!NearlyOverlap(rects[i], rects[j])) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
  while (rects.size() > max_count) {
    size_t best_i = 0, best_j = 1;
    long best_growth = std::numeric_limits<long>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long growth = Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (growth < best_growth) {
          best_growth = growth;
          best_i = i;
          best_j = j;
        }
      }
    }
    rects[best_i] = Union(rects[best_i], rects[best_j]);
    rects.erase(rects.begin() + static_cast<long>(best_j));
  }
}

void DamageTracker::Record(const std::vector<DamageEntry>& entries, bool everything) {
  Frame frame;
  frame.whole = everything || !known_;
  for (size_t i = 0; i < entries.size(); ++i) {
    const DamageEntry& e = entries[i];
    seen_.Note(e.object, {e.stamp, e.world, e.bounds});
    if (frame.whole) continue;
    const Seen* before = seen_.Previous(i, e.object);
    if (before == nullptr) {
      frame.rects.push_back(e.bounds);
    } else if (before->stamp != e.stamp || before->world.m != e.world.m ||
               !(before->bounds == e.bounds)) {
      frame.rects.push_back(before->bounds);
      frame.rects.push_back(e.bounds);
    }
  }
  // What was drawn last time and is gone now.
  if (!frame.whole)
    seen_.ForEachGone([&](const Seen& gone) { frame.rects.push_back(gone.bounds); });
  seen_.EndFrame();
  known_ = true;
  MergeRects(frame.rects, kMaxRects);
  // A frame that changed nothing is not shown, so it leaves the history alone.
  unchanged_ = !frame.whole && frame.rects.empty();
  if (unchanged_) return;
  history_.push_front(std::move(frame));
  if (history_.size() > kHistory) history_.pop_back();
}

bool DamageTracker::Repair(int age, std::vector<PixelRect>& rects) const {
  rects.clear();
  if (age <= 0 || static_cast<size_t>(age) > history_.size()) return false;
  if (unchanged_) return true;
  for (int i = 0; i < age; ++i) {
    if (history_[static_cast<size_t>(i)].whole) return false;
    rects.insert(rects.end(), history_[i].rects.begin(), history_[i].rects.end());
  }
  MergeRects(rects, kMaxRects);
  return true;
}

void DamageTracker::Forget() {
  seen_.Clear();
  history_.clear();
  known_ = false;
  unchanged_ = false;
}

}  // namespace velmoran
