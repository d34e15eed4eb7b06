// SPDX-License-Identifier: MIT
// Where the viewer draws object ids for a pick, off screen, and reads back
// each pixel's colour and depth. Reading depth differs by platform: the
// desktop reads the depth buffer (pick_target_desktop.cpp); WebGL cannot, so
// the web draws the depth, packed into colour, and reads that
// (pick_target_web.cpp).
// Every call needs the GL context it was made in to be current.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velmoran {

class PickTarget {
 public:
  PickTarget();
  ~PickTarget();
  PickTarget(const PickTarget&) = delete;
  PickTarget& operator=(const PickTarget&) = delete;

  // Binds the target for drawing, first giving it the size `width` x
  // `height` if it has another. Throws std::runtime_error when the driver
  // cannot complete it.
  void Bind(int width, int height);
  // The RGBA bytes and the depths (0 near .. 1 far) of the `w` x `h` pixels
  // from (`x`, `y`), rows counted from the bottom, as drawn since Bind.
  // Leaves the target bound, with the scissor test off.
  void Read(int x, int y, int w, int h, std::vector<uint8_t>& rgba, std::vector<float>& depth);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace velmoran
