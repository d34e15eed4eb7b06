// SPDX-License-Identifier: MIT
// What each floor draws per tick, in the game's window with the game's
// presenter: the least work that shows the pixels the game shows for that
// figure, with none of the game's bookkeeping (no scene revisions, no damage
// search, no cached picture of the static objects).
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/object_painter.h"
#include "platform/window/frame_presenter.h"
#include "scene/main_form_layout.h"

namespace velmoran {

enum class FloorFigure { kIdle, kWakeUp, kCamera };

class FloorFrames {
 public:
  // Draws the game's first picture whole. REQUIRES: `window`'s GL context
  // current.
  FloorFrames(SDL_Window* window, FloorFigure figure);
  // One tick's drawing: for the idle figure the two symbols turn and only
  // their rectangles are cleared, drawn and presented; for the camera the
  // camera steps as the held arrow moves it, the symbols turn and the whole
  // frame is drawn and presented; for the wake-up nothing.
  void Tick(long tick);

 private:
  ViewGeometry View() const;
  void TurnSymbols();
  void DrawIdle();
  void DrawCamera(long tick);

  FloorFigure figure_;
  MainFormLayout layout_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<ObjectPainter> painter_;
  DrawList list_;
  std::vector<PixelRect> symbol_rects_;
};

}  // namespace velmoran
