// SPDX-License-Identifier: MIT
// The desktop pick target: an off-screen framebuffer whose colour and depth
// are read back directly.
#include "platform/render/offscreen_target.h"
#include "platform/render/pick_target.h"

namespace velmoran {

struct PickTarget::Parts {
  OffscreenTarget target;
};

PickTarget::PickTarget() : parts_(std::make_unique<Parts>()) {}

PickTarget::~PickTarget() = default;

void PickTarget::Bind(int width, int height) {
  parts_->target.Bind(width, height);
}

void PickTarget::Read(int x, int y, int w, int h, std::vector<uint8_t>& rgba,
                      std::vector<float>& depth) {
  glDisable(GL_SCISSOR_TEST);
  rgba.resize(static_cast<size_t>(w) * h * 4);
  depth.resize(static_cast<size_t>(w) * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glReadPixels(x, y, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
}

}  // namespace velmoran
