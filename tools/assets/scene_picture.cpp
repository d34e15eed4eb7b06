// SPDX-License-Identifier: MIT
// The shared part of the picture tools.
#include "tools/assets/scene_picture.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "game/board_state.h"
#include "game/color_of.h"
#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "scene/board_geometry.h"

namespace velmoran {
namespace {

// Draws one frame of `layout` at `width` x `height` on a window of its own and
// returns it as RGBA rows from the bottom. The window is shown: the viewer
// draws nothing into a window that cannot be seen.
std::vector<uint8_t> DrawFrame(const MainFormLayout& layout, int width, int height) {
  SetGlViewerAttributes();
  SDL_Window* window =
      SDL_CreateWindow("picture", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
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

// Averages each `factor` x `factor` block of the bottom-up RGBA frame into
// one RGB pixel of a top-down picture of `width` x `height`.
Image Downsample(const std::vector<uint8_t>& rgba, int width, int height, int factor) {
  const int frame_width = width * factor;
  const int frame_height = height * factor;
  Image picture{width, height, 3, {}};
  picture.pixels.reserve(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          const int row = frame_height - 1 - (y * factor + dy);
          for (int dx = 0; dx < factor; ++dx) {
            const int column = x * factor + dx;
            sum += rgba[(static_cast<size_t>(row) * frame_width + column) * 4 + channel];
          }
        }
        const int count = factor * factor;
        picture.pixels.push_back(static_cast<uint8_t>((sum + count / 2) / count));
      }
    }
  }
  return picture;
}

}  // namespace

void AddBalls(const MainFormLayout& layout, const std::vector<BallPlacement>& balls) {
  for (const BallPlacement& b : balls) {
    auto ball = std::make_unique<Sphere>();
    ball->SetName(BallName(b.x, b.z));
    ball->SetPosition({static_cast<float>(XCentres[b.x]), 1.0f, static_cast<float>(ZCentres[b.z])});
    ball->SetRadius(0.48f);
    ball->SetDiffuse(DiffuseOf(ColorOf(b.code)));
    layout.Cube1->AddChild(std::move(ball));
  }
}

Image DrawPicture(const MainFormLayout& layout, int width, int height, int supersample) {
  return Downsample(DrawFrame(layout, width * supersample, height * supersample), width, height,
                    supersample);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

int RunPictureTool(int argc, char** argv, const char* usage_output,
                   void (*render)(const std::string& path)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage_output);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  try {
    render(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  SDL_Quit();
  return status;
}

}  // namespace velmoran
