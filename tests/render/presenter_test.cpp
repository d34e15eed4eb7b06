// SPDX-License-Identifier: MIT
// What the window shows, through each way the viewer presents its frames
// (the window system's own, and the frame it keeps off screen), over a game
// played through its scene (presenter_script.h): at every frame it equals
// the frame a fresh renderer draws from nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gl_window.h"
#include "presenter_script.h"

namespace velmoran {
namespace {

class Presenters : public ::testing::TestWithParam<Presentation> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<GlWindow>(kMainFormWidth, kMainFormHeight);
    ASSERT_NE(window_->window(), nullptr);
    script_ = std::make_unique<PresenterScript>(window_->window(), GetParam());
  }
  void TearDown() override {
    script_.reset();
    window_.reset();
  }

  // The fresh frame is drawn into an RGBA colour buffer, as the retained
  // frame is: they are equal. The window's own buffer has a format of its
  // own, which the software rasterizer rounds to one level apart in places.
  int Tolerance() const { return GetParam() == Presentation::kRetained ? 0 : 1; }

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<PresenterScript> script_;
};

TEST_P(Presenters, WhatTheWindowShowsIsTheFrameDrawnFromNothing) {
  script_->Play([&](const std::string& what, int tick) {
    const FrameImage shown = FrameImage::ReadWindow(window_->window());
    ASSERT_FALSE(shown.Empty()) << what;
    const FrameDifference d = FrameImage::Compare(shown, script_->DrawFresh());
    EXPECT_LE(d.level, Tolerance())
        << what << ", tick " << tick << ": differs at (" << d.x << ", " << d.y << ")";
  });
}

INSTANTIATE_TEST_SUITE_P(Presentation, Presenters,
                         ::testing::Values(Presentation::kWindowSystem, Presentation::kRetained),
                         [](const ::testing::TestParamInfo<Presentation>& info) {
                           return info.param == Presentation::kRetained
                                      ? std::string("RetainedFrame")
                                      : std::string("WindowSystem");
                         });

}  // namespace
}  // namespace velmoran
