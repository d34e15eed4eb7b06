// SPDX-License-Identifier: MIT
// The SDL host's main window on a real X server: the loop's first act shows
// it with the view's first frame; once the view is released the window shows
// the bevel; a form closed before the loop leaves the window hidden.
#include <gtest/gtest.h>

#include <memory>

#include "app/sdl_form_host.h"
#include "platform/window/sdl_video.h"
#include "scene/main_form_layout.h"
#include "x_watch.h"

namespace velmoran {
namespace {

using Rgb = std::array<int, 3>;

Rgb PixelAt(const Image& shot, int x, int y) {
  const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(y) * shot.width + x) * 3];
  return {p[0], p[1], p[2]};
}

class HostWindow : public ::testing::Test {
 protected:
  HostWindow() : layout_(LoadMainFormLayout()) { host_.CreateMainWindow(); }

  std::unique_ptr<Viewer> CreateViewer() {
    return host_.CreateViewer(*layout_.GLScene1, *layout_.GLCamera1, [] {});
  }
  // Reads the mapped main window once the X server has shown what the GL
  // driver sent it (it does not say when; a fifth of a second is ample).
  Image Grab() {
    host_.App().ProcessMessages();
    watch_.WaitFor([] { return false; }, Seconds(0.2));
    return watch_.Grab(watch_.MappedNamed("Velmoran"));
  }
  // SDL returns from showing a window once it is mapped, so what the server
  // has reported by now is final.
  bool Mapped() {
    watch_.CatchUp();
    return watch_.MappedNamed("Velmoran") != 0;
  }

  SdlVideo video_;
  XWatch watch_;
  SdlFormHost host_;
  MainFormLayout layout_;
};

TEST_F(HostWindow, ShowsTheFirstFrameThenTheBevelOnceTheViewIsReleased) {
  std::unique_ptr<Viewer> viewer = CreateViewer();
  host_.ShowMainWindow();
  ASSERT_TRUE(Mapped());
  const Image scene = Grab();
  ASSERT_EQ(scene.width, kMainFormWidth);
  ASSERT_EQ(scene.height, kMainFormHeight);
  EXPECT_EQ(PixelAt(scene, 2, 2), (Rgb{58, 110, 165})) << "the view's background";

  viewer.reset();
  const Image bevel = Grab();
  const int w = kMainFormWidth;
  const int h = kMainFormHeight;
  const Rgb shadow{160, 160, 160};
  const Rgb highlight{255, 255, 255};
  const Rgb face{240, 240, 240};
  const struct {
    const char* name;
    int x, y;
    Rgb colour;
  } pixels[] = {
      {"outer top-left", 0, 0, shadow},         {"outer top", w / 2, 0, shadow},
      {"outer left", 0, h / 2, shadow},         {"outer bottom", w / 2, h - 2, shadow},
      {"outer right", w - 2, h / 2, shadow},    {"inner top", w / 2, 1, highlight},
      {"inner left", 1, h / 2, highlight},      {"inner bottom", w / 2, h - 1, highlight},
      {"inner right", w - 1, h / 2, highlight}, {"face", w / 2, h / 2, face},
      {"face by the corner", 3, 3, face},
  };
  for (const auto& p : pixels) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(PixelAt(bevel, p.x, p.y), p.colour);
  }
}

TEST_F(HostWindow, AFormClosedBeforeTheLoopNeverShowsItsWindow) {
  std::unique_ptr<Viewer> viewer = CreateViewer();
  viewer.reset();
  host_.ShowMainWindow();
  EXPECT_FALSE(Mapped());
}

}  // namespace
}  // namespace velmoran
