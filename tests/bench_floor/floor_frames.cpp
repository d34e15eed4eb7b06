// SPDX-License-Identifier: MIT
#include "floor_frames.h"

#include <memory>

#include "bench_common/camera_board.h"
#include "game/board_state.h"
#include "game/color_of.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_viewer.h"
#include "platform/scene/sphere.h"
#include "scene/board_geometry.h"

namespace velmoran {
namespace {

// As the game turns them and moves its camera per tick.
constexpr float kSpinDegrees = 0.5f;
constexpr float kCameraStep = 0.1f;

// Takes the first kCameraBalls entries of CameraBoard() in order, so that list must hold at least
// that many cells. The cell coordinates index XCentres and ZCentres directly, without a range
// check.
void AddCameraBalls(MainFormLayout& layout) {
  const std::vector<BoardCell> cells = CameraBoard();
  for (int i = 0; i < kCameraBalls; ++i) {
    Sphere* ball = layout.Cube1->AddChild(std::make_unique<Sphere>());
    ball->SetDiffuse(DiffuseOf(ColorOf(static_cast<uint8_t>(cells[i].code))));
    ball->SetPosition({static_cast<float>(XCentres[cells[i].x]), kBallRestHeight,
                       static_cast<float>(ZCentres[cells[i].z])});
  }
}

// Leaves only the light and the two symbols visible at the top of the tree:
// all the idle floor draws.
void KeepSymbolsAlone(MainFormLayout& layout) {
  // Walks the direct children only, and tells the two symbols apart by pointer, not by name or
  // kind.
  for (const auto& child : layout.GLScene1->Children()) {
    SceneObject* object = child.get();
    const bool kept = object->Kind() == ObjectKind::kLight || object == layout.SpaceText1 ||
                      object == layout.SpaceText2;
    if (!kept) object->SetVisible(false);
  }
}

}  // namespace

FloorFrames::FloorFrames(SDL_Window* window, FloorFigure figure)
    : figure_(figure),
      layout_(LoadMainFormLayout()),
      presenter_(MakeViewerPresenter(window, Presentation::kWindowSystem)) {
  // The balls join the tree before the first frame is drawn, so the opening picture already shows
  // them.
  if (figure_ == FloorFigure::kCamera) AddCameraBalls(layout_);
  // The game's first picture, whole; the idle tick's rectangles are those
  // the game's renderer finds once the rest has settled.
  {
    // Lives only for these ten frames; the ticks draw through painter_ instead.
    GlRenderer renderer;
    for (int i = 0; i < 10; ++i) {
      TurnSymbols();
      presenter_->BeginFrame(kMainFormWidth, kMainFormHeight);
      // On the first pass no earlier frame exists to build on, so the age is given as 0; later
      // passes ask the presenter how old the buffer is.
      const FrameDamage damage = renderer.DrawFrame(*layout_.GLScene1, View(), kBackgroundColor,
                                                    i == 0 ? 0 : presenter_->BufferAge());
      presenter_->Present(damage.whole, damage.rects);
      // Overwritten on every pass, so what stays is the damage of the tenth frame.
      symbol_rects_ = damage.rects;
    }
  }
  painter_ = std::make_unique<ObjectPainter>();
  // Must follow the loop: hiding the objects earlier would leave them out of the first picture.
  if (figure_ == FloorFigure::kIdle) KeepSymbolsAlone(layout_);
}

ViewGeometry FloorFrames::View() const {
  return MakeViewGeometry(*layout_.GLCamera1, kMainFormWidth, kMainFormHeight, kMainFormWidth,
                          kMainFormHeight);
}

void FloorFrames::TurnSymbols() {
  layout_.SpaceText1->Turn(kSpinDegrees);
  layout_.SpaceText2->Turn(kSpinDegrees);
}

// kWakeUp matches neither test, so its tick returns without touching GL or the presenter.
void FloorFrames::Tick(long tick) {
  if (figure_ == FloorFigure::kIdle) DrawIdle();
  if (figure_ == FloorFigure::kCamera) DrawCamera(tick);
}

void FloorFrames::DrawIdle() {
  TurnSymbols();
  const ViewGeometry view = View();
  // Built after the turn, so the list is made from this tick's angles.
  list_.Build(*layout_.GLScene1, view.view);
  presenter_->BeginFrame(kMainFormWidth, kMainFormHeight);
  painter_->Begin(view);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(kBackgroundColor.r, kBackgroundColor.g, kBackgroundColor.b, 1.0f);
  for (const PixelRect& r : symbol_rects_) {
    // The scissor box bounds both the clear and the draw, so pixels outside the rectangles keep
    // their contents. The whole list is submitted once per rectangle.
    glScissor(r.x0, r.y0, r.Width(), r.Height());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    painter_->Draw(Pass::kColor, list_, view, Share::kAll);
  }
  // Scissoring is GL state that outlives this call; left on, it would confine later clears and
  // draws to the last rectangle.
  glDisable(GL_SCISSOR_TEST);
  presenter_->Present(false, symbol_rects_);
}

void FloorFrames::DrawCamera(long tick) {
  Camera& camera = *layout_.GLCamera1;
  // Moving right lowers x: from 2.0 one tick leads to 1.9, and a tick the other way back to 2.0.
  // The view below is taken after this step.
  camera.SetX(camera.Position().x + (CameraMovesRight(tick) ? -kCameraStep : kCameraStep));
  TurnSymbols();
  const ViewGeometry view = View();
  list_.Build(*layout_.GLScene1, view.view);
  presenter_->BeginFrame(kMainFormWidth, kMainFormHeight);
  painter_->Begin(view);
  glClearColor(kBackgroundColor.r, kBackgroundColor.g, kBackgroundColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  painter_->Draw(Pass::kColor, list_, view, Share::kAll);
  presenter_->Present(true, {});
}

}  // namespace velmoran
