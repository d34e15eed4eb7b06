// SPDX-License-Identifier: MIT
#include "scene/main_form_layout.h"

#include <string>

namespace velmoran {

namespace {

// The name is set while the object is still owned here; the move then hands ownership to the
// parent. The returned pointer owns nothing and is valid only while the parent keeps the child.
template <typename T>
T* AddNamed(SceneObject& parent, const std::string& name) {
  auto object = std::make_unique<T>();
  object->SetName(name);
  return parent.AddChild(std::move(object));
}

// One row of kTexts. The pointers refer to string literals and to the colour constants below, so a
// row owns nothing and needs no cleanup.
struct TextSettings {
  const char* name;
  const char* text;
  const char* font;
  float extrusion;
  TextAdjust adjust;
  Vec3 position;
  Vec3 direction;
  Vec3 up;
  const Color4* diffuse;  // nullptr keeps the default grey
  bool visible;
};

// Leaning back by 35 degrees, as the title, the score and the restart text.
constexpr Vec3 kLean35Direction{0.0f, 0.5735764503479004f, 0.8191520571708679f};
// Perpendicular to the direction above: the same two numbers, swapped and with one sign turned, so
// that their dot product is 0.
constexpr Vec3 kLean35Up{0.0f, 0.8191520571708679f, -0.5735764503479004f};

// Red, green, blue and alpha as fractions of 255: the blue here, 0.1568627, is 40 / 255.
constexpr Color4 kYellow{1.0f, 0.9686274528503418f, 0.1568627506494522f, 1.0f};
constexpr Color4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color4 kGreen{0.1411764770746231f, 0.929411768913269f, 0.08627451211214066f, 1.0f};
constexpr Color4 kRed{1.0f, 0.21568627655506134f, 0.21568627655506134f, 1.0f};

// In tree order, an entry per text laid out by hand, two lines each.
// clang-format off
const TextSettings kTexts[] = {
    {"SpaceText3", "Velmoran", "Arial", 0.200000002980232f, TextAdjust::kCenter,
     {0.0f, 0.0f, 8.5f}, kLean35Direction, kLean35Up, &kYellow, true},
    {"SpaceText1", "x", "Wingdings", 1.0f, TextAdjust::kCenter, {27.0f, 0.0f, -30.0f},
     {-0.00872618518769741f, 0.49992385506629944f, 0.8660253882408142f},
     {-0.015114215202629566f, 0.8658934235572815f, -0.5000000596046448f}, &kWhite, true},
    {"SpaceText2", "w", "Wingdings", 1.0f, TextAdjust::kCenter, {23.0f, 0.0f, -30.0f},
     {0.0f, 0.5f, 0.8660253882408142f}, {0.0f, 0.8660253882408142f, -0.5f}, nullptr, true},
    {"SpaceText4", "Points :", "Arial Black", 1.0f, TextAdjust::kRight, {0.0f, 0.0f, -11.0f},
     {0.0f, 0.5735763907432556f, 0.8191521167755127f},
     {0.0f, 0.8191521167755127f, -0.5735763907432556f}, &kGreen, true},
    {"SpaceText5", "0", "Arial Black", 1.0f, TextAdjust::kLeft, {9.0f, 0.0f, -11.0f},
     kLean35Direction, kLean35Up, &kRed, true},
    {"SpaceText6", "S t a r t   n o w", "Arial Black", 1.0f, TextAdjust::kCenter,
     {0.0f, 2.0f, 0.0f}, kLean35Direction, kLean35Up, &kWhite, false},
};
// clang-format on

SpaceText* AddText(Scene& scene, const TextSettings& s) {
  auto* text = AddNamed<SpaceText>(scene, s.name);
  text->SetText(s.text);
  text->SetFontName(s.font);
  text->SetExtrusion(s.extrusion);
  text->SetAdjust(s.adjust);
  text->SetPosition(s.position);
  text->SetOrientation(s.direction, s.up);
  // Without a colour the setter is not called at all, so SpaceText2 keeps what its constructor
  // gave it.
  if (s.diffuse != nullptr) text->SetDiffuse(*s.diffuse);
  text->SetVisible(s.visible);
  return text;
}

void LoadLight(MainFormLayout& l) {
  l.GLLightSource1 = AddNamed<PointLight>(*l.GLScene1, "GLLightSource1");
  l.GLLightSource1->SetPosition({1.0f, 8.0f, 10.0f});
  l.GLLightSource1->SetConstAttenuation(1.0f);
}

// The box comes first because the camera and the grid are added as its children, and the camera
// also takes it as its target.
void LoadBoard(MainFormLayout& l) {
  l.Cube1 = AddNamed<Box>(*l.GLScene1, "Cube1");
  l.Cube1->SetCubeSize({15.0f, 1.0f, 15.0f});
  l.Cube1->SetAmbient({0.658823549747467f, 0.7921568751335144f, 1.0f, 1.0f});

  l.GLCamera1 = AddNamed<Camera>(*l.Cube1, "GLCamera1");
  l.GLCamera1->SetPosition(kCameraStart);
  l.GLCamera1->SetTargetObject(l.Cube1);
  l.GLCamera1->SetFocalLength(50.0f);
  l.GLCamera1->SetDepthOfView(100.0f);

  l.XYZGrid1 = AddNamed<LineGrid>(*l.Cube1, "XYZGrid1");
  // The box is 1 high, so with its origin at its centre the top face lies at 0.5; the grid floats
  // 0.03 above it, which keeps the lines from coinciding with the face.
  l.XYZGrid1->SetPosition({0.0f, 0.5299999713897705f, 0.0f});
  l.XYZGrid1->SetOrientation(
      {0.0f, 2.980232594040899e-08f, 1.0f},
      {1.5188748641213818e-16f, 0.9999999403953552f, -2.980232594040899e-08f});
  l.XYZGrid1->SetLineColor({0.0f, 0.0f, 0.0f, 1.0f});
  l.XYZGrid1->SetScales({-8.0f, 8.0f, 1.5f, 0.0f}, {-7.0f, 7.0f, 2.0f, 0.0f},
                        {-8.0f, 8.0f, 1.5f, 0.0f});
  l.XYZGrid1->SetParts(LineGrid::kPartX | LineGrid::kPartZ);
}

}  // namespace

// The scene owns the whole tree and the other fields only point into it. Returning the layout by
// value moves the owner but not the objects, so the pointers stay good as long as GLScene1 lives.
MainFormLayout LoadMainFormLayout() {
  MainFormLayout l;
  l.GLScene1 = std::make_unique<Scene>();
  l.GLScene1->SetName("GLScene1");
  LoadLight(l);
  LoadBoard(l);
  // Paired with kTexts by position, so both must keep the same order, which is not that of the
  // numbers: row 0 is SpaceText3 and row 1 is SpaceText1. A row added to kTexts needs its field
  // here too, since the loop runs to the length of kTexts.
  SpaceText** fields[] = {&l.SpaceText3, &l.SpaceText1, &l.SpaceText2,
                          &l.SpaceText4, &l.SpaceText5, &l.SpaceText6};
  for (size_t i = 0; i < std::size(kTexts); ++i) *fields[i] = AddText(*l.GLScene1, kTexts[i]);
  return l;
}

}  // namespace velmoran
