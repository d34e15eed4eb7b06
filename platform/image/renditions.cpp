// SPDX-License-Identifier: MIT
// Choosing the rendition of a picture for a window's density.
#include "platform/image/renditions.h"

namespace velmoran {
namespace {

// `length` pixels of a picture at `density` in the target's pixels, where
// the window has `target_pixels` for its `logical_width`, rounded to the
// nearest.
int InTargetPixels(int length, int density, int logical_width, int target_pixels) {
  const long long numerator = static_cast<long long>(length) * target_pixels;
  const long long denominator = static_cast<long long>(density) * logical_width;
  return static_cast<int>((numerator + denominator / 2) / denominator);
}

// Whether a rendition at `density` has at least the target's pixels per
// logical pixel.
bool DenseEnough(int density, int logical_width, int target_pixels) {
  return static_cast<long long>(density) * logical_width >= target_pixels;
}

}  // namespace

ChosenRendition ChooseRendition(const std::vector<Rendition>& renditions, int logical_width,
                                int target_pixels) {
  const Rendition* best = nullptr;
  for (const Rendition& candidate : renditions) {
    if (candidate.image.Empty()) continue;
    if (best == nullptr) {
      best = &candidate;
      continue;
    }
    const bool best_enough = DenseEnough(best->density, logical_width, target_pixels);
    const bool candidate_enough = DenseEnough(candidate.density, logical_width, target_pixels);
    // Enough density beats too little; among enough, the least; among too
    // little, the most.
    if (candidate_enough != best_enough ? candidate_enough
                                        : (candidate.density < best->density) == best_enough) {
      best = &candidate;
    }
  }
  if (best == nullptr) return {};
  return {&best->image,
          InTargetPixels(best->image.width, best->density, logical_width, target_pixels),
          InTargetPixels(best->image.height, best->density, logical_width, target_pixels)};
}

}  // namespace velmoran
