// SPDX-License-Identifier: MIT
// The gesture that moves a window by hand: a press on a drag point, then the
// pointer travelling past the drag threshold with the button still held. A
// press released before that is a plain click and moves nothing. Pure
// arithmetic on screen positions, so that it is tested without a window.
#pragma once

#include <optional>

namespace velmoran {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// How far, in pixels along either axis, the pointer travels with the button
// held before a press counts as a drag: the distance desktops use.
constexpr int kDragThreshold = 8;

class DragGesture {
 public:
  // A press on a drag point at `pointer`, with the window's top-left corner
  // at `window`. Replaces whatever gesture was under way.
  void Press(ScreenPoint pointer, ScreenPoint window);
  // The pointer is at `pointer`, the button `held` or not, as the window
  // system reports them now (not as the last event said). Returns where the
  // window's top-left corner belongs once the gesture is a drag; nothing
  // before that. A button found released ends the following: the window
  // stays where it is until the next press.
  std::optional<ScreenPoint> Motion(ScreenPoint pointer, bool held);
  // The button came up with the pointer at `pointer`: the gesture ends.
  // Returns where the window belongs once the gesture is a drag (or the
  // pointer is past the threshold now, a quick flick): at the press point
  // plus the pointer's whole travel, however many motions were seen on the
  // way, and whether or not the window followed them.
  std::optional<ScreenPoint> Release(ScreenPoint pointer);
  // The release was lost (the window was minimized or hidden meanwhile, or
  // a later press shows the button came up unseen): the
  // gesture ends where the window is, and nothing that follows moves it.
  void Forget();

 private:
  bool PastThreshold(ScreenPoint pointer) const;
  ScreenPoint Place(ScreenPoint pointer) const;

  bool pressed_ = false;
  bool following_ = false;
  bool dragging_ = false;
  ScreenPoint press_;
  ScreenPoint window_;
};

}  // namespace velmoran
