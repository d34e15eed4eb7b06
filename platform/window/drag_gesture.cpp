// SPDX-License-Identifier: MIT
#include "platform/window/drag_gesture.h"

#include <cstdlib>

namespace velmoran {

void DragGesture::Press(ScreenPoint pointer, ScreenPoint window) {
  pressed_ = true;
  following_ = true;
  dragging_ = false;
  press_ = pointer;
  window_ = window;
}

std::optional<ScreenPoint> DragGesture::Motion(ScreenPoint pointer, bool held) {
  if (!following_) return std::nullopt;
  if (!held) {
    // Leaves pressed_ and dragging_ set, so a Release arriving later can still place the window.
    following_ = false;
    return std::nullopt;
  }
  if (!dragging_ && !PastThreshold(pointer)) return std::nullopt;
  // Stays set until the next Press or Forget, so a pointer coming back within the threshold still
  // moves the window.
  dragging_ = true;
  return Place(pointer);
}

std::optional<ScreenPoint> DragGesture::Release(ScreenPoint pointer) {
  const bool place = pressed_ && (dragging_ || PastThreshold(pointer));
  // Clears only the flags: press_ and window_ survive for Place below.
  Forget();
  if (!place) return std::nullopt;
  return Place(pointer);
}

void DragGesture::Forget() {
  pressed_ = following_ = dragging_ = false;
}

bool DragGesture::PastThreshold(ScreenPoint pointer) const {
  // Each axis counts alone: travel of (7, 7) is still a click, (8, 0) a drag.
  return std::abs(pointer.x - press_.x) >= kDragThreshold ||
         std::abs(pointer.y - press_.y) >= kDragThreshold;
}

ScreenPoint DragGesture::Place(ScreenPoint pointer) const {
  // Window x 100, press at 110, pointer at 130 give 120.
  return {window_.x + pointer.x - press_.x, window_.y + pointer.y - press_.y};
}

}  // namespace velmoran
