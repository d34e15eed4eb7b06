// SPDX-License-Identifier: MIT
// Renders the splash picture from the game's own scene: the stored layout of
// the main window with a few balls on the board, seen by a wide camera that
// shows the title in front of the board, drawn by the game's renderer three
// times larger than the picture and averaged down, then written as the
// baseline JFIF stream the splash window decodes. Regenerate assets/splash.jpg:
//   cmake --build build --target velmoran_render_splash
//   SDL_VIDEODRIVER=offscreen build/assets/velmoran_render_splash assets/splash.jpg
// (or under an X server: tests/with_xvfb.sh build/assets/velmoran_render_splash assets/splash.jpg)
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board_state.h"
#include "game/color_of.h"
#include "platform/image/jpeg_codec.h"
#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "scene/board_geometry.h"
#include "scene/main_form_layout.h"

namespace velmoran {
namespace {

constexpr int kPictureWidth = 391;
constexpr int kPictureHeight = 138;
// Each picture pixel is the mean of kSupersample x kSupersample drawn ones,
// which smooths the edges of the balls and the letters.
constexpr int kSupersample = 3;
constexpr int kQuality = 92;

struct BallPlacement {
  uint8_t x, z, code;
};

// A game in progress: a run of four waiting for its fifth, and strays.
constexpr BallPlacement kBalls[] = {
    {2, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {8, 2, 2}, {7, 5, 3}, {3, 7, 4},
    {6, 8, 5}, {9, 6, 6}, {1, 9, 7}, {5, 5, 2}, {8, 9, 3}, {2, 5, 6}, {10, 3, 4},
};

void AddBalls(const MainFormLayout& layout) {
  for (const BallPlacement& b : kBalls) {
    auto ball = std::make_unique<Sphere>();
    ball->SetName(BallName(b.x, b.z));
    ball->SetPosition({static_cast<float>(XCentres[b.x]), 1.0f, static_cast<float>(ZCentres[b.z])});
    ball->SetRadius(0.48f);
    ball->SetDiffuse(DiffuseOf(ColorOf(b.code)));
    layout.Cube1->AddChild(std::move(ball));
  }
}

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
// stands whole in front of it and the balls show over the title.
void FrameTheCamera(const MainFormLayout& layout) {
  constexpr Vec3 kEye{0.0f, 5.0f, 22.0f};
  constexpr Vec3 kLookAt{0.0f, 0.3f, 2.0f};
  const Vec3 direction = Normalized(kLookAt - kEye);
  const Vec3 right = Cross(direction, {0.0f, 1.0f, 0.0f});
  Camera& camera = *layout.GLCamera1;
  camera.SetTargetObject(nullptr);
  camera.SetPosition(kEye);
  camera.SetOrientation(direction, Normalized(Cross(right, direction)));
  camera.SetFocalLength(160.0f);
}

// Draws one frame of `layout` at `width` x `height` on a hidden window and
// returns it as RGBA rows from the bottom. Throws std::runtime_error when no
// window or GL context can be made.
std::vector<uint8_t> DrawFrame(const MainFormLayout& layout, int width, int height) {
  SetGlViewerAttributes();
  SDL_Window* window = SDL_CreateWindow(
      "splash", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (window == nullptr) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  try {
    GlViewer viewer(window, *layout.GLScene1, *layout.GLCamera1, kBackgroundColor, [&] {
      glReadBuffer(GL_BACK);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    });
    if (!viewer.Paint()) throw std::runtime_error("the viewer drew no frame");
  } catch (...) {
    SDL_DestroyWindow(window);
    throw;
  }
  SDL_DestroyWindow(window);
  return rgba;
}

// Averages each kSupersample x kSupersample block of the bottom-up RGBA
// frame into one RGB pixel of a top-down picture.
Image Downsample(const std::vector<uint8_t>& rgba) {
  const int frame_width = kPictureWidth * kSupersample;
  const int frame_height = kPictureHeight * kSupersample;
  Image picture{kPictureWidth, kPictureHeight, 3, {}};
  picture.pixels.reserve(static_cast<size_t>(kPictureWidth) * kPictureHeight * 3);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < kSupersample; ++dy) {
          const int row = frame_height - 1 - (y * kSupersample + dy);
          for (int dx = 0; dx < kSupersample; ++dx) {
            const int column = x * kSupersample + dx;
            sum += rgba[(static_cast<size_t>(row) * frame_width + column) * 4 + channel];
          }
        }
        const int count = kSupersample * kSupersample;
        picture.pixels.push_back(static_cast<uint8_t>((sum + count / 2) / count));
      }
    }
  }
  return picture;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

void RenderSplash(const std::string& path) {
  MainFormLayout layout = LoadMainFormLayout();
  AddBalls(layout);
  HideGameControls(layout);
  FrameTheCamera(layout);
  const std::vector<uint8_t> frame =
      DrawFrame(layout, kPictureWidth * kSupersample, kPictureHeight * kSupersample);
  WriteFile(path, EncodeJpeg(Downsample(frame), kQuality));
}

}  // namespace
}  // namespace velmoran

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  try {
    velmoran::RenderSplash(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  SDL_Quit();
  return status;
}
