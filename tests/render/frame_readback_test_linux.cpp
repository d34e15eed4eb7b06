// SPDX-License-Identifier: MIT
// A frame's rectangles land in a shared-memory image top row first, in the
// window systems' byte order, and nothing else of the image is touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gl_window.h"
#include "platform/render/offscreen_target.h"
#include "platform/window/frame_readback.h"

namespace velmoran {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr int kStride = kWidth * 4 + 16;  // rows padded, as a server may ask
constexpr uint8_t kUntouched = 0x5a;

void ClearRect(const PixelRect& r, float red, float green, float blue) {
  glScissor(r.x0, r.y0, r.Width(), r.Height());
  glClearColor(red, green, blue, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

TEST(FrameReadback, RectanglesLandTopRowFirstInBgrxOrder) {
  GlWindow window(kWidth, kHeight);
  ASSERT_NE(window.window(), nullptr);
  GlContext context(window.window());
  OffscreenTarget frame;
  frame.Bind(kWidth, kHeight);
  glEnable(GL_SCISSOR_TEST);
  ClearRect({0, 0, kWidth, kHeight}, 0.0f, 0.0f, 1.0f);  // blue everywhere
  ClearRect({4, 2, 12, 5}, 1.0f, 0.0f, 0.0f);            // a red strip near the bottom
  glDisable(GL_SCISSOR_TEST);

  std::vector<uint8_t> image(static_cast<size_t>(kStride) * kHeight, kUntouched);
  FrameReadback readback;
  readback.Read({2, 1, 14, 6}, kHeight, image.data(), kStride);
  readback.Read({}, kHeight, image.data(), kStride);  // an empty one copies nothing
  OffscreenTarget::Unbind();

  // Pixel (x, y) counted from the bottom sits at row kHeight - 1 - y.
  auto at = [&](int x, int y) {
    return &image[static_cast<size_t>(kHeight - 1 - y) * kStride + x * 4];
  };
  const struct {
    int x, y;
    uint8_t b, g, r;
  } read[] = {{4, 2, 0, 0, 255}, {11, 4, 0, 0, 255}, {2, 1, 255, 0, 0}, {13, 5, 255, 0, 0}};
  for (const auto& p : read) {
    const uint8_t* px = at(p.x, p.y);
    EXPECT_EQ(px[0], p.b) << p.x << "," << p.y;
    EXPECT_EQ(px[1], p.g) << p.x << "," << p.y;
    EXPECT_EQ(px[2], p.r) << p.x << "," << p.y;
  }
  const int outside[][2] = {{1, 1}, {14, 1}, {2, 0}, {2, 6}, {40, 40}};
  for (const auto& p : outside) EXPECT_EQ(at(p[0], p[1])[0], kUntouched) << p[0] << "," << p[1];
  // The padding after each row is never written.
  EXPECT_EQ(image[static_cast<size_t>(kWidth) * 4], kUntouched);
}

}  // namespace
}  // namespace velmoran
