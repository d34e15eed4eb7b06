// SPDX-License-Identifier: MIT
// Renders the screenshot that the README and the AppStream metainfo show:
// the main window's view at its stored size, as the game draws it, of a game
// in progress (a selected ball in mid-bounce, a score, the window commands).
// Regenerate assets/screenshot.jpg after a change to the scene's look:
//   cmake --build build --target velmoran_render_screenshot
//   tests/with_xvfb.sh build/tools/assets/velmoran_render_screenshot assets/screenshot.jpg
// (or without an X server: SDL_VIDEODRIVER=offscreen build/assets/...)
// SDL.h names the entry point for systems that start a program elsewhere.
#include <SDL.h>

#include <string>
#include <vector>

#include "game/board_state.h"
#include "platform/image/jpeg_codec.h"
#include "scene/main_form_layout.h"
#include "tools/assets/scene_picture.h"

namespace velmoran {
namespace {

constexpr int kQuality = 92;
constexpr char kScore[] = "15";
// The selected ball, half-way up its bounce.
constexpr uint8_t kSelectedX = 6;
constexpr uint8_t kSelectedZ = 4;
constexpr float kSelectedHeight = 1.15f;

// Three runs short of five, a few strays, and room left to move.
const std::vector<BallPlacement> kBalls = {
    {2, 2, 1}, {3, 3, 1},  {4, 4, 1},  {5, 5, 1}, {8, 2, 2}, {8, 3, 2}, {8, 4, 2},
    {1, 7, 3}, {2, 7, 3},  {3, 7, 3},  {4, 7, 3}, {6, 4, 4}, {9, 9, 5}, {7, 8, 6},
    {5, 9, 7}, {10, 5, 4}, {2, 10, 6}, {6, 1, 5}, {9, 6, 7}, {4, 2, 2},
};

void RenderScreenshot(const std::string& path) {
  MainFormLayout layout = LoadMainFormLayout();
  AddBalls(layout, kBalls);
  // What the running game shows: the minimize arrow that FormCreate puts in
  // place of the stored text (byte 0xE2 of the symbol font), a score, and
  // the selected ball lifted.
  layout.SpaceText2->SetText("\xE2");
  layout.SpaceText5->SetText(kScore);
  SceneObject* selected = layout.Cube1->FindChild(BallName(kSelectedX, kSelectedZ));
  Vec3 position = selected->Position();
  position.y = kSelectedHeight;
  selected->SetPosition(position);
  WriteFile(path, EncodeJpeg(DrawPicture(layout, kMainFormWidth, kMainFormHeight, 1), kQuality));
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  return velmoran::RunPictureTool(argc, argv, "OUTPUT.jpg", velmoran::RenderScreenshot);
}
