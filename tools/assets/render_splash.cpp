// SPDX-License-Identifier: MIT
// Renders the splash picture from the game's own scene: the stored layout of
// the main window with a few balls on the board, seen by a wide camera that
// shows the title in front of the board, drawn by the game's renderer three
// times larger than the picture and averaged down, then written as the
// baseline JFIF stream the splash window decodes: once at the window's size
// and once at twice its size, for displays of twice the density (or more,
// or between, where the window scales the larger one down). Regenerate
// assets/splash.jpg and assets/splash_2x.jpg:
//   cmake --build build --target velmoran_render_splash
//   SDL_VIDEODRIVER=offscreen build/tools/assets/velmoran_render_splash assets/splash.jpg
// (or under an X server: tests/with_xvfb.sh build/tools/assets/velmoran_render_splash
// assets/splash.jpg) SDL.h names the entry point for systems that start a program elsewhere.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/image/jpeg_codec.h"
#include "scene/main_form_layout.h"
#include "tools/assets/scene_picture.h"

namespace velmoran {
namespace {

// The splash window's size: the whole picture shows.
constexpr int kPictureWidth = kTitleFormWidth;
constexpr int kPictureHeight = kTitleFormHeight;
// Each picture pixel is the mean of kSupersample x kSupersample drawn ones,
// which smooths the edges of the balls and the letters.
constexpr int kSupersample = 3;
constexpr int kQuality = 92;

// A game in progress: a run of four waiting for its fifth, and strays.
const std::vector<BallPlacement> kBalls = {
    {2, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {8, 2, 2}, {7, 5, 3}, {3, 7, 4},
    {6, 8, 5}, {9, 6, 6}, {1, 9, 7}, {5, 5, 2}, {8, 9, 3}, {2, 5, 6}, {10, 3, 4},
};

// The splash shows the board and the title only: the window commands and
// the score belong to the running game.
void HideGameControls(const MainFormLayout& layout) {
  for (SpaceText* text : {layout.SpaceText1, layout.SpaceText2, layout.SpaceText4,
                          layout.SpaceText5, layout.SpaceText6}) {
    text->SetVisible(false);
  }
}

// Lower than the game's camera and looking just in front of the board's
// centre with a longer lens: the board fills the picture's width, the title
// stands whole in front of it and the balls show over the title. The lens
// grows with the picture's density: the projection's angle follows the
// focal length over the view's size in pixels.
void FrameTheCamera(const MainFormLayout& layout, int density) {
  constexpr Vec3 kEye{0.0f, 5.0f, 22.0f};
  constexpr Vec3 kLookAt{0.0f, 0.3f, 2.0f};
  const Vec3 direction = Normalized(kLookAt - kEye);
  const Vec3 right = Cross(direction, {0.0f, 1.0f, 0.0f});
  Camera& camera = *layout.GLCamera1;
  camera.SetTargetObject(nullptr);
  camera.SetPosition(kEye);
  camera.SetOrientation(direction, Normalized(Cross(right, direction)));
  camera.SetFocalLength(160.0f * static_cast<float>(density));
}

// "assets/splash.jpg" -> "assets/splash_2x.jpg".
std::string TwiceTheDensityPath(const std::string& path) {
  const std::string::size_type name = path.find_last_of('/') + 1;  // 0 without a folder
  const std::string::size_type dot = path.rfind('.');
  const std::string::size_type stem_end =
      dot == std::string::npos || dot < name ? path.size() : dot;
  return path.substr(0, stem_end) + "_2x" + path.substr(stem_end);
}

void RenderSplash(const std::string& path) {
  MainFormLayout layout = LoadMainFormLayout();
  AddBalls(layout, kBalls);
  HideGameControls(layout);
  for (const int density : {1, 2}) {
    FrameTheCamera(layout, density);
    const Image picture =
        DrawPicture(layout, kPictureWidth * density, kPictureHeight * density, kSupersample);
    WriteFile(density == 1 ? path : TwiceTheDensityPath(path), EncodeJpeg(picture, kQuality));
  }
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  return velmoran::RunPictureTool(argc, argv, "OUTPUT.jpg (and OUTPUT_2x.jpg beside it)",
                                  velmoran::RenderSplash);
}
