// SPDX-License-Identifier: MIT
// On X11 with Mesa's software renderer (as under the tests' Xvfb), frames
// are shown from a shared-memory image of our own: it is chosen over the
// driver's copy, shows exactly the rectangles it is given, where they lie,
// and what it shows is there for whoever asks the server next.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gl_window.h"
#include "platform/window/linux_presenters.h"

namespace velmoran {
namespace {

constexpr int kWidth = 96, kHeight = 64;
const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0};

// Stands in for the driver's copy: counts what would have gone through it.
class CountingPresenter final : public FramePresenter {
 public:
  explicit CountingPresenter(int& presents) : presents_(presents) {}
  int BufferAge() override { return 0; }
  void Present(bool /*whole*/, const std::vector<PixelRect>& /*rects*/) override { ++presents_; }

 private:
  int& presents_;
};

void Fill(const PixelRect& r, float red, float green, float blue) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x0, r.y0, r.Width(), r.Height());
  glClearColor(red, green, blue, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// The colour the window shows at (x, y), rows counted from the bottom as
// the rectangles count them.
Rgb Shown(const FrameImage& window, int x, int y) {
  return window.At(x, kHeight - 1 - y);
}

TEST(X11ShmPresenter, ShowsTheRectanglesGivenAndNothingElse) {
  GlWindow window(kWidth, kHeight);
  ASSERT_NE(window.window(), nullptr);
  GlContext context(window.window());
  int driver_presents = 0;
  std::unique_ptr<FramePresenter> presenter =
      MakeX11ShmPresenter(window.window(), std::make_unique<CountingPresenter>(driver_presents));
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->BufferAge(), 0) << "nothing shown yet";

  Fill({0, 0, kWidth, kHeight}, 0.0f, 0.0f, 1.0f);
  presenter->Present(true, {});
  EXPECT_EQ(presenter->BufferAge(), 1);
  FrameImage shown = FrameImage::ReadWindow(window.window());
  for (const auto& p : {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{40, 30}}) {
    EXPECT_EQ(MaxChannelDifference(Shown(shown, p.first, p.second), kBlue), 0)
        << "whole frame at " << p.first << ", " << p.second;
  }

  // Red in two rectangles near the bottom, green elsewhere: only the red
  // ones are presented, and the next frame follows at once.
  const std::vector<PixelRect> red{{2, 1, 10, 5}, {60, 3, 70, 9}};
  for (const PixelRect& r : red) Fill(r, 1.0f, 0.0f, 0.0f);
  Fill({30, 40, 50, 60}, 0.0f, 1.0f, 0.0f);
  presenter->Present(false, red);
  Fill({80, 50, 90, 60}, 1.0f, 0.0f, 0.0f);
  presenter->Present(false, {{80, 50, 90, 60}});

  shown = FrameImage::ReadWindow(window.window());
  const struct {
    int x, y;
    Rgb colour;
  } expected[] = {{2, 1, kRed},    {9, 4, kRed},   {60, 3, kRed},  {69, 8, kRed}, {80, 50, kRed},
                  {89, 59, kRed},  {1, 1, kBlue},  {10, 1, kBlue}, {2, 0, kBlue}, {2, 5, kBlue},
                  {40, 50, kBlue}, {70, 8, kBlue}, {79, 55, kBlue}};
  for (const auto& e : expected) {
    const Rgb c = Shown(shown, e.x, e.y);
    EXPECT_EQ(MaxChannelDifference(c, e.colour), 0)
        << "at " << e.x << ", " << e.y << ": " << c.r << ", " << c.g << ", " << c.b;
  }
  EXPECT_EQ(driver_presents, 0) << "the driver's copy was used";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace velmoran
