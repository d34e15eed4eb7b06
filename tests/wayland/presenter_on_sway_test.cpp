// SPDX-License-Identifier: MIT
// What a window on Wayland shows through each way the viewer presents its
// frames there (the kept frame in shared memory of the game's own, where
// EGL says nothing of the back buffer, and the kept frame copied into the
// back buffer and swapped), over a game played through its scene
// (presenter_script.h), at output scale 1, and at 2 after 1: at every
// frame grim's picture of the window equals the frame a fresh renderer
// draws from nothing. Runs in a headless sway session of its own
// (with_sway.sh).
#include <gtest/gtest.h>
#include <wayland-client.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gl_window.h"
#include "platform/window/frame_presenter.h"
#include "platform/window/kept_frame_sink.h"
#include "platform/window/wayland_connection.h"
#include "platform/window/window_size_hold.h"
#include "presenter_script.h"
#include "sway_session.h"

namespace velmoran {
namespace {

constexpr auto kLimit = std::chrono::seconds(20);
constexpr const char* kTitle = "render test";

// Asks `done` every 20 ms until it holds or kLimit has passed.
bool Poll(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kLimit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The window is shown at output scale 1 first; at another scale the
// output takes it then, so that the drawable grows and the frames go to
// buffers of the new size.
struct Case {
  Presentation presentation;
  int scale;  // of the output
};

// The output at `scale`, with room for the window in logical pixels.
void SetOutputScale(int scale) {
  SwayMsg("output '*' resolution " + std::to_string(1280 * scale) + "x" +
          std::to_string(720 * scale) + " scale " + std::to_string(scale));
}

class WaylandPresenters : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    SetOutputScale(1);
    window_ = std::make_unique<GlWindow>(kMainFormWidth, kMainFormHeight,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    ASSERT_NE(window_->window(), nullptr);
    WaylandWindow wayland;
    ASSERT_TRUE(FindWaylandWindow(window_->window(), &wayland));
    display_ = wayland.display;
    HoldWindowSize(window_->window());
    script_ = std::make_unique<PresenterScript>(window_->window(), GetParam().presentation);
    if (GetParam().presentation == Presentation::kWindowSystem &&
        MakeFramePresenter(window_->window()) == nullptr) {
      // The viewer keeps the frame itself: the sink is what this case sees.
      ASSERT_NE(MakeKeptFrameSink(window_->window()), nullptr);
    }
    ShowAtItsSize(1);
    if (GetParam().scale == 1) return;
    SetOutputScale(GetParam().scale);
    ShowAtItsSize(GetParam().scale);
  }
  void TearDown() override {
    script_.reset();
    window_.reset();
    SetOutputScale(1);
  }

  // sway maps a window once it has a frame: frames until the window floats
  // at its own size, with a drawable of `scale`.
  void ShowAtItsSize(int scale) {
    std::string seen = "nothing";
    ASSERT_TRUE(Poll([&] {
      SDL_PumpEvents();
      script_->Viewer().Paint();
      int width = 0, height = 0;
      SDL_GL_GetDrawableSize(window_->window(), &width, &height);
      const std::vector<SwayWindow> windows = SwayWindows();
      const SwayWindow* found = Named(windows, kTitle);
      if (found == nullptr) return false;
      rect_ = found->rect;
      seen = std::to_string(rect_.width) + " x " + std::to_string(rect_.height) +
             (found->floating ? " floating" : " tiled") + ", drawable " + std::to_string(width) +
             " x " + std::to_string(height);
      return found->floating && rect_.width == kMainFormWidth && rect_.height == kMainFormHeight &&
             width == scale * kMainFormWidth && height == scale * kMainFormHeight;
    })) << "the window: "
        << seen;
    // One whole frame at that size before going on.
    script_->Viewer().Invalidate();
    ASSERT_TRUE(script_->Viewer().Paint());
    RoundTrip();
  }

  // Everything the compositor sent before it has read what this client
  // sent (the frame callbacks of the viewer's shown watch among it) is in.
  void RoundTrip() { wl_display_roundtrip(display_); }

  wl_display* display_ = nullptr;
  SwayRect rect_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<PresenterScript> script_;
};

TEST_P(WaylandPresenters, WhatTheWindowShowsIsTheFrameDrawnFromNothing) {
  // sway holds the buffer it shows until the next replaces it, so frames
  // go to the buffers in turn, and each must be given what it missed.
  script_->Play([&](const std::string& what, int tick) {
    RoundTrip();
    const FrameImage fresh = script_->DrawFresh();
    FrameDifference d;
    std::string seen = "no picture";
    const bool equal = Poll([&] {
      const FrameImage shown = FrameImage::FromPicture(Screenshot(rect_));
      if (shown.Width() != fresh.Width() || shown.Height() != fresh.Height()) {
        seen = "a picture of " + std::to_string(shown.Width()) + " x " +
               std::to_string(shown.Height());
        return false;
      }
      d = FrameImage::Compare(shown, fresh);
      seen = "a difference of " + std::to_string(d.level) + " at (" + std::to_string(d.x) + ", " +
             std::to_string(d.y) + ")";
      return d.level == 0;
    });
    EXPECT_TRUE(equal) << what << ", tick " << tick << ": the screen showed " << seen;
    RoundTrip();
  });
}

INSTANTIATE_TEST_SUITE_P(Presentation, WaylandPresenters,
                         ::testing::Values(Case{Presentation::kWindowSystem, 1},
                                           Case{Presentation::kRetained, 1},
                                           Case{Presentation::kWindowSystem, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.presentation == Presentation::kRetained
                                                  ? "RetainedFrame"
                                                  : "WindowSystem") +
                                  (info.param.scale == 1
                                       ? std::string("AtScale1")
                                       : "AtScale1Then" + std::to_string(info.param.scale));
                         });

}  // namespace
}  // namespace velmoran
