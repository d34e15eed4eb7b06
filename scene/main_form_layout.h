// SPDX-License-Identifier: MIT
// The stored layout of the main window: every scene object with its stored
// values, under its name, in its order. Loading it builds the scene tree;
// the form keeps the pointers as its component fields.
#pragma once

#include <memory>

#include "platform/scene/box.h"
#include "platform/scene/camera.h"
#include "platform/scene/line_grid.h"
#include "platform/scene/point_light.h"
#include "platform/scene/scene.h"
#include "platform/scene/space_text.h"

namespace velmoran {

// Client areas of the two windows, in logical pixels.
constexpr int kMainFormWidth = 582;
constexpr int kMainFormHeight = 431;
constexpr int kTitleFormWidth = 390;
constexpr int kTitleFormHeight = 138;

// Where the camera stands when the window opens; it looks at the board's
// centre.
constexpr Vec3 kCameraStart{0.0f, 11.0f, 13.0f};

// The view's background: there is no desktop colour to follow on Linux.
constexpr Color4 kBackgroundColor{58 / 255.0f, 110 / 255.0f, 165 / 255.0f, 1.0f};

struct MainFormLayout {
  std::unique_ptr<Scene> GLScene1;
  Box* Cube1 = nullptr;
  Camera* GLCamera1 = nullptr;
  PointLight* GLLightSource1 = nullptr;
  LineGrid* XYZGrid1 = nullptr;
  SpaceText* SpaceText1 = nullptr;  // close symbol
  SpaceText* SpaceText2 = nullptr;  // minimize symbol
  SpaceText* SpaceText3 = nullptr;  // title
  SpaceText* SpaceText4 = nullptr;  // "Points :"
  SpaceText* SpaceText5 = nullptr;  // score
  SpaceText* SpaceText6 = nullptr;  // restart text, hidden
};

// Builds the scene tree: GLLightSource1, Cube1 (with GLCamera1 and XYZGrid1),
// SpaceText3, SpaceText1, SpaceText2, SpaceText4, SpaceText5, SpaceText6.
MainFormLayout LoadMainFormLayout();

}  // namespace velmoran
